// Reads a referral address's query the way the referral script does: pairs
// split at "&" and the first "=", "+" taken as a blank, then percent-decoded
// as UTF-8. A value that was not encoded shows up here as a wrong or extra
// pair.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

using QueryPairs = QList<QPair<QString, QString>>;

inline QueryPairs ServerQuery(const QUrl &url)
{
    QueryPairs pairs;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString &part : query.split(QLatin1Char('&'))) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        QString key = equals < 0 ? part : part.left(equals);
        QString value = equals < 0 ? QString() : part.mid(equals + 1);
        key.replace(QLatin1Char('+'), QLatin1Char(' '));
        value.replace(QLatin1Char('+'), QLatin1Char(' '));
        pairs.append({QUrl::fromPercentEncoding(key.toLatin1()), QUrl::fromPercentEncoding(value.toLatin1())});
    }
    return pairs;
}

inline QueryPairs ExpectedReferralQuery(const QString &name, const QString &email, const QString &message,
                                        const QString &friendName, const QString &friendEmail,
                                        const QString &programPage)
{
    return {{QStringLiteral("taf1"), name},        {QStringLiteral("taf2"), email},
            {QStringLiteral("taf3"), message},     {QStringLiteral("taf4"), friendName},
            {QStringLiteral("taf5"), friendEmail}, {QStringLiteral("taf6"), programPage}};
}
