// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>
#include <QUrl>
#include <QUrlQuery>

// The maker's addresses: the web page behind the About window's link and the mail
// address behind the banner and the About window's mail link.
inline const QString HomePageUrl = QStringLiteral("https://velnari.example/");
inline const QString ContactMailAddress = QStringLiteral("feedback@velnari.example");

// A mail link to the maker with the given subject. QUrl carries the subject as
// percent-encoded UTF-8, so the Chinese text reaches any mail program intact.
inline QUrl ContactMailLink(const QString &subject)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(ContactMailAddress);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), subject);
    url.setQuery(query);
    return url;
}
