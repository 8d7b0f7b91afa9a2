#pragma once
// The bodies of the subscription and invitation POSTs, and the invitation's text.

#include <QByteArray>
#include <QString>

namespace formrequests {

// A form value as sent: its Arabic code-page bytes, letters, digits and "-._~" kept, a space as "+",
// every other byte as %XX, so "&", "=" and "+" stay inside their value.
QByteArray encodeValue(const QString& value);

// "email=" and the address; trailing spaces of the address dropped, leading ones kept.
QByteArray subscriptionBody(const QString& address);

// The eleven lines joined by CR LF, with a CR LF after the last; "*_*" stands for the sender's name.
QString invitationTemplate(const QString& siteUrl, const QString& site2Url);
// The invitation as the friend reads it: every "*_*" replaced by the name.
QString invitationFor(const QString& invitationTemplate, const QString& name);

// "your_email=" the friend, "&body=" the invitation, "&email=" name<address>; trailing spaces of the
// last value dropped.
QByteArray invitationBody(const QString& friendAddress, const QString& name, const QString& ownAddress,
                          const QString& invitationTemplate);

}  // namespace formrequests
