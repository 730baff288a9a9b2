/*
 * Gives the chat tests a complete NotchChat whose surroundings they control. Settings live in a
 * temporary home, turns are answered by hand through HeldTurns, and account checks go through a
 * callback that either finishes at once or is kept for the test. A message sent through the rig
 * passes the check and starts its turn while settle() runs the event loop. Tests can then compare
 * the lines on show with those in the settings, also after relaunch() has rebuilt the store from
 * the file.
 */
#pragma once

#include "core/Defaults.h"
#include "core/WorkPool.h"
#include "core/settings/RawDefaults.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/ChatProjectTurns.h"
#include "model/chat/NotchChat.h"
#include "model/providers/ProviderKind.h"
#include "support/TestHome.h"
#include "unit/chat/HeldTurns.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace kelto::test {

// The chat store over a settings file in a fresh home, a hand-answered
// runner and an account check that answers at once unless held.
struct ChatRig {
    // Members are built in this order and destroyed in reverse. The settings need the home for
    // their path, the options need settings and pool, and the chat uses nearly all of them, so it
    // has to stay last.
    TestHome home;
    std::unique_ptr<Defaults> defaults = std::make_unique<Defaults>(settingsFile(), plainCommandLine);
    WorkPool pool{QStringLiteral("chat-test"), 1};
    std::unique_ptr<ChatOptions> options = std::make_unique<ChatOptions>(*defaults, pool);
    HeldTurns turns;
    ChatProjectTurns projectTurns;
    bool holdChecks = false;
    // The held callbacks are not run by the rig. A test calls them itself to let a waiting check
    // finish.
    QList<std::function<void()>> heldChecks;
    QStringList checkedKinds;
    std::unique_ptr<NotchChat> chat;

    ChatRig() { makeChat(); }

    QString settingsFile() const { return home.path(QStringLiteral("config/defaults.json")); }

    // The callback keeps a pointer to this rig, so the rig must stay where it is while the chat
    // lives.
    void makeChat() {
        chat = std::make_unique<NotchChat>(NotchChat::Services{
            *defaults, *options, turns,
            [this](const ProviderKind& kind, std::function<void()> done) {
                // Recorded before the branch, so held checks are listed too.
                checkedKinds << kind.rawValue();
                if (holdChecks)
                    heldChecks << std::move(done);
                else
                    done();
            },
            pool, projectTurns});
    }

    // A new launch over the same settings file.
    void relaunch() {
        // Chat and options go first because they refer to the old settings object, which is
        // replaced below. The pool, the held turns, the project claims and the recorded checks
        // carry over into the new launch.
        chat.reset();
        options.reset();
        // The new settings object reads from the file, so values not yet written would be lost.
        if (!defaults->flush())
            qFatal("the settings file cannot be written");
        defaults = std::make_unique<Defaults>(settingsFile(), plainCommandLine);
        options = std::make_unique<ChatOptions>(*defaults, pool);
        makeChat();
    }

    // Sends and lets the account check and the turn's start run.
    void send(const QString& text) {
        chat->send(text);
        settle();
    }

    static void settle() {
        // Handling one event may queue another, so several rounds are run to let such a chain
        // finish.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    }

    void setFingerprint(const QString& agent, const std::optional<QString>& fingerprint) {
        // Takes the whole dictionary, changes one entry and writes it back, so the other agents
        // keep their fingerprints. Passing nullopt removes the entry.
        QVariantMap bindings =
            RawDefaults(*defaults).dictionary(QStringLiteral("notchAccountFingerprints")).value_or(QVariantMap());
        if (fingerprint)
            bindings.insert(agent, *fingerprint);
        else
            bindings.remove(agent);
        RawDefaults(*defaults).set(QStringLiteral("notchAccountFingerprints"), bindings);
        settle();
    }

    void setProvider(const QString& provider) {
        RawDefaults(*defaults).set(QStringLiteral("notchChatProvider"), provider);
        settle();
    }

    // The roles and texts of lines, e.g. "user:Hallo".
    static QStringList described(const QList<NotchChatLine>& lines) {
        QStringList texts;
        for (const NotchChatLine& line : lines)
            texts << toRaw(line.role) + u':' + line.text;
        return texts;
    }

    QStringList shown() const { return described(chat->lines()); }

    QStringList stored(const QString& key) const {
        const std::optional<QList<NotchChatLine>> lines =
            NotchChatLine::decode(RawDefaults(*defaults).data(key).value_or(QByteArray()));
        // The marker keeps refused data apart from a validly stored empty list, which gives no
        // strings at all.
        return lines ? described(*lines) : QStringList{QStringLiteral("<undecodable>")};
    }
};

}  // namespace kelto::test
