/*
 * Turns each message into one line of text, in the order given; an undated user message "Hi" with
 * id "m1" becomes "user|m1|Hi|undated".
 */
#include "support/DescribedMessages.h"

namespace kelto::test {

QStringList describedMessages(const QList<ArchiveMessage>& messages) {
    QStringList result;
    for (const ArchiveMessage& message : messages) {
        // Any role other than user and assistant is written as "tool".
        const char* role = message.role == ArchiveMessage::Role::User        ? "user"
                           : message.role == ArchiveMessage::Role::Assistant ? "assistant"
                                                                             : "tool";
        result.append(QString(QLatin1String(role) % u'|' % message.id % u'|' % message.text % u'|' %
                              (message.date ? QStringLiteral("dated") : QStringLiteral("undated"))));
    }
    return result;
}

}  // namespace kelto::test
