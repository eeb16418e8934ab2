#include "app/modtellafriend.h"

#include "services/links.h"
#include "services/messagebox.h"

#include <QCoreApplication>
#include <QUrl>

namespace modTellAFriend {

ReferralData &Referral()
{
    static ReferralData data;
    return data;
}

QString Placeholder(Field field)
{
    switch (field) {
    case Field::SenderName:
        //: Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.
        return QCoreApplication::translate("modTellAFriend", "Your Name");
    case Field::SenderEmail:
        //: Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.
        return QCoreApplication::translate("modTellAFriend", "Your Email Address");
    case Field::Message:
        //: Text of the message to the friend until the sender writes one.
        return QCoreApplication::translate("modTellAFriend", "Your Message");
    case Field::FriendName:
        //: Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.
        return QCoreApplication::translate("modTellAFriend", "Friend's Name");
    case Field::FriendEmail:
        //: Placeholder inside a field of the Refer A Friend form, about 225 pixels wide.
        return QCoreApplication::translate("modTellAFriend", "Friend's Email Address");
    }
    return {};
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
        Field field;
        const char *message;
    };
    const Check checks[] = {
        {data.senderName, Field::SenderName, QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Name")},
        {data.senderEmail, Field::SenderEmail, QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Email")},
        {data.message, Field::Message, QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Message")},
        {data.friendName, Field::FriendName, QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Friend's Name")},
        {data.friendEmail, Field::FriendEmail,
         QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Friend's Email")},
    };
    for (const Check &check : checks) {
        if (check.value.isEmpty() || check.value == Placeholder(check.field)) {
            MsgBox::Show(QCoreApplication::translate("modTellAFriend", check.message), MsgBox::Icon::Critical,
                         MsgBox::Buttons::Ok, MsgBox::Answer::Ok, owner);
            return;
        }
    }

    data.address = BuildReferralAddress(data);
    modHelp::OpenWebPage(data.address);
}

} // namespace modTellAFriend
