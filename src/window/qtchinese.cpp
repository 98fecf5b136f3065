// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "qtchinese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtChinese {

bool Install(QCoreApplication *app)
{
    auto *translator = new QTranslator(app);
    // qtbase alone: the program uses no other Qt module that shows text of its own. The
    // system's, or else the program's own copy (the web page carries what it shows).
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/i18n")}) {
        if (translator->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
            return QCoreApplication::installTranslator(translator);
    }
    delete translator;
    return false;
}

} // namespace QtChinese
