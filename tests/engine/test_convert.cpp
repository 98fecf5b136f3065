// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "convert.h"

#include <QTest>

// Runs each text through both conversions, TryStrToInt reporting by its return value and StrToInt
// by an exception, so that the two can't drift apart in what they accept. A single table holds
// accepted and refused texts, told apart by the valid column.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void convert_data();
    void convert();
};

void TestConvert::convert_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");

    const auto accepted = [](const char *name, const QString &text, int value) {
        QTest::newRow(name) << text << true << value << QString();
    };
    // The 0 only fills the value column; convert() doesn't look at it for refused texts.
    const auto refused = [](const char *name, const QString &text, const QString &message) {
        QTest::newRow(name) << text << false << 0 << message;
    };

    accepted("decimal", QStringLiteral("100"), 100);
    accepted("zero", QStringLiteral("0"), 0);
    accepted("negative", QStringLiteral("-99"), -99);
    accepted("plus sign", QStringLiteral("+7"), 7);
    accepted("minus zero", QStringLiteral("-0"), 0);
    accepted("leading blank", QStringLiteral(" 5"), 5);
    accepted("leading blanks and sign", QStringLiteral("   -12"), -12);
    // Twenty-one digits, yet the value is 42: the limit applies to the value, not to the length of
    // the text.
    accepted("leading zeros past ten digits", QStringLiteral("000000000000000000042"), 42);
    accepted("largest", QStringLiteral("2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 doesn't fit an int, and the minus sign would
    // only be applied after the literal had its wider type.
    accepted("smallest", QStringLiteral("-2147483648"), -2147483647 - 1);
    // A hexadecimal value worked out: 6 * 16 + 4 = 100.
    accepted("dollar hex", QStringLiteral("$64"), 100);
    accepted("dollar hex odd", QStringLiteral("$65"), 101);
    accepted("0x hex", QStringLiteral("0x1F"), 31);
    accepted("0X hex, mixed case", QStringLiteral("0X1f"), 31);
    accepted("x hex", QStringLiteral("x1f"), 31);
    accepted("X hex", QStringLiteral("X1f"), 31);
    accepted("hex after blanks", QStringLiteral("  $a"), 10);
    accepted("largest hex", QStringLiteral("$7FFFFFFF"), 2147483647);

    refused("empty", QString(), QStringLiteral("'' is not a valid integer value"));
    refused("blanks only", QStringLiteral("  "), QStringLiteral("'  ' is not a valid integer value"));
    refused("minus only", QStringLiteral("-"), QStringLiteral("'-' is not a valid integer value"));
    refused("plus only", QStringLiteral("+"), QStringLiteral("'+' is not a valid integer value"));
    refused("trailing letter", QStringLiteral("5a"), QStringLiteral("'5a' is not a valid integer value"));
    // Blanks are skipped only at the front; one at the end makes the text invalid.
    refused("trailing blank", QStringLiteral("5 "), QStringLiteral("'5 ' is not a valid integer value"));
    refused("double sign", QStringLiteral("--1"), QStringLiteral("'--1' is not a valid integer value"));
    refused("blank after sign", QStringLiteral("- 1"), QStringLiteral("'- 1' is not a valid integer value"));
    refused("decimal point", QStringLiteral("1.5"), QStringLiteral("'1.5' is not a valid integer value"));
    refused("one past largest", QStringLiteral("2147483648"),
            QStringLiteral("'2147483648' is not a valid integer value"));
    refused("one past smallest", QStringLiteral("-2147483649"),
            QStringLiteral("'-2147483649' is not a valid integer value"));
    // Twenty digits, more than even an unsigned 64-bit integer holds, so a conversion that gathers
    // digits without a bound would overflow before any final range check.
    refused("past 64 bits", QStringLiteral("99999999999999999999"),
            QStringLiteral("'99999999999999999999' is not a valid integer value"));
    refused("hex one past largest", QStringLiteral("$80000000"),
            QStringLiteral("'$80000000' is not a valid integer value"));
    // Read as a 32-bit pattern this would be -1. Hexadecimal texts follow the same upper limit as
    // decimal ones, so 4294967295 is refused.
    refused("hex does not wrap", QStringLiteral("$FFFFFFFF"),
            QStringLiteral("'$FFFFFFFF' is not a valid integer value"));
    refused("hex prefix only", QStringLiteral("0x"), QStringLiteral("'0x' is not a valid integer value"));
    refused("dollar only", QStringLiteral("$"), QStringLiteral("'$' is not a valid integer value"));
    // Signs belong to decimal texts only; neither before nor after a hexadecimal prefix is one
    // accepted.
    refused("sign before hex", QStringLiteral("-$10"), QStringLiteral("'-$10' is not a valid integer value"));
    refused("sign after hex prefix", QStringLiteral("$-5"), QStringLiteral("'$-5' is not a valid integer value"));
    refused("plus before hex", QStringLiteral("+0x10"), QStringLiteral("'+0x10' is not a valid integer value"));
    refused("blank after hex prefix", QStringLiteral("$ 10"), QStringLiteral("'$ 10' is not a valid integer value"));
    refused("hex letter without prefix", QStringLiteral("1F"), QStringLiteral("'1F' is not a valid integer value"));
    refused("not a hex digit", QStringLiteral("$1G"), QStringLiteral("'$1G' is not a valid integer value"));
    // Unicode classes these characters as digits, so a check by QChar::isDigit would let them
    // through. Only the ASCII digits count.
    refused("fullwidth digits", QStringLiteral("１２"), QStringLiteral("'１２' is not a valid integer value"));
    refused("Chinese numeral", QStringLiteral("五"), QStringLiteral("'五' is not a valid integer value"));
}

void TestConvert::convert()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    QFETCH(QString, message);

    // No row expects this value, so a conversion that returns true without storing its result
    // fails. After a refusal the variable isn't examined, and nothing here promises what it holds.
    int tried = -12345;
    QCOMPARE(TryStrToInt(text, tried), valid);
    if (valid) {
        QCOMPARE(tried, value);
        QCOMPARE(StrToInt(text), value);
        return;
    }

    try {
        StrToInt(text);
        // Reached only if StrToInt returns normally, which for a refused text is the failure.
        QFAIL("no EConvertError thrown");
    } catch (const EConvertError &error) {
        QCOMPARE(error.Message(), message);
        // what() must carry the same message as UTF-8 bytes. The rows with fullwidth digits and
        // the Chinese numeral would expose another encoding.
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QTEST_GUILESS_MAIN(TestConvert)
#include "test_convert.moc"
