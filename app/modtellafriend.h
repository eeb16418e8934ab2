// The referral form's record and the referral page.
//
// Refer A Friend Now on the exit screen stores the five trimmed fields here
// and checks the two e-mail addresses; SendReferral checks the rest and opens
// the referral page on the main site with the details in its query.
#pragma once

#include <QString>

class QWidget;

namespace modTellAFriend {

// The details of the last press of Refer A Friend Now, and the last address
// opened from them.
struct ReferralData {
    QString senderName;
    QString senderEmail;
    QString message;
    QString friendName;
    QString friendEmail;
    QString address;
};

// The one module-wide record.
ReferralData &Referral();

// The form's five fields, in the order SendReferral checks them.
enum class Field { SenderName, SenderEmail, Message, FriendName, FriendEmail };

// The text a field shows while nothing is typed in it, in the user's
// language. A value still equal to it counts as not given.
QString Placeholder(Field field);

// The referral page's address: the main site's "/kelda-refer-a-friend.php"
// with taf1 to taf6 in that order. Every value is percent-encoded as UTF-8,
// so "&", "#", "=", "+", "%" and line breaks arrive as typed. Pure: depends on
// nothing but the record.
QString BuildReferralAddress(const ReferralData &data);

// Checks the record's five values in order; the first that is empty or still
// its field's placeholder is refused with a critical message. Otherwise
// builds the address, keeps it in the record and opens it. owner, when given,
// is the window that owns the message boxes.
void SendReferral(QWidget *owner = nullptr);

} // namespace modTellAFriend
