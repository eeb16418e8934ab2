#include "app/modtellafriend.h"

#include "services/links.h"
#include "services/messagebox.h"

#include <QUrl>

namespace modTellAFriend {

ReferralData &Referral()
{
    static ReferralData data;
    return data;
}

QString BuildReferralAddress(const ReferralData &data)
{
    // Everything but the unreserved characters is encoded, "+" included:
    // the referral script reads a bare "+" as a blank.
    const auto encoded = [](const QString &value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    return modHelp::kMainSite + QStringLiteral("/kelda-refer-a-friend.php?taf1=") + encoded(data.senderName)
           + QStringLiteral("&taf2=") + encoded(data.senderEmail) + QStringLiteral("&taf3=") + encoded(data.message)
           + QStringLiteral("&taf4=") + encoded(data.friendName) + QStringLiteral("&taf5=")
           + encoded(data.friendEmail) + QStringLiteral("&taf6=") + encoded(modHelp::kProgramPage);
}

void SendReferral(QWidget *owner)
{
    ReferralData &data = Referral();

    struct Check {
        const QString &value;
        const char *placeholder;
        const char *message;
    };
    const Check checks[] = {
        {data.senderName, "Your Name", "Please Enter Your Name"},
        {data.senderEmail, "Your Email Address", "Please Enter Your Email"},
        {data.message, "Your Message", "Please Enter Your Message"},
        {data.friendName, "Friend's Name", "Please Enter Your Friend's Name"},
        {data.friendEmail, "Friend's Email Address", "Please Enter Your Friend's Email"},
    };
    for (const Check &check : checks) {
        if (check.value.isEmpty() || check.value == QLatin1String(check.placeholder)) {
            MsgBox::Show(QString::fromLatin1(check.message), MsgBox::Icon::Critical, MsgBox::Buttons::Ok,
                         MsgBox::Answer::Ok, owner);
            return;
        }
    }

    data.address = BuildReferralAddress(data);
    modHelp::OpenWebPage(data.address);
}

} // namespace modTellAFriend
