#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelto {

// A provider that the user defines in a JSON document of the providers
// folder: its identity and look, where its usage document comes from and how
// the notch chat talks to it. Keys not known here are ignored when a
// document is read and dropped when it is written; `null` counts as absent.
struct CustomProvider {
    // Where the usage document comes from; `file` wins over `command`.
    struct Usage {
        std::optional<QString> file;         // a leading "~" is the home folder
        std::optional<QStringList> command;  // its standard output is the document
        bool operator==(const Usage&) const = default;
    };

    // An endpoint that the chat posts each message to as JSON.
    struct HTTP {
        QString url;
        std::optional<QString> token;        // a bearer token in plain text
        std::optional<bool> tokenKeychain;   // the token is in the secret service
        std::optional<QString> tokenFile;    // a file whose content is the token
        std::optional<QMap<QString, QString>> body;  // "{message}", "{session}" replaced in each value
        std::optional<QString> reply;        // key of the reply text
        std::optional<QString> session;      // key of a session id
        bool operator==(const HTTP&) const = default;
    };

    // How the chat talks to the provider: a command line or an endpoint.
    struct Chat {
        std::optional<QStringList> command;
        std::optional<QStringList> resume;  // used while a session id is held
        std::optional<HTTP> http;
        bool operator==(const Chat&) const = default;
    };

    QString id;
    QString name;
    std::optional<QString> monogram;
    std::optional<QString> color;  // "#RRGGBB"
    std::optional<QString> app;    // application id of the provider's own application
    std::optional<QString> icon;   // image file; a leading "~" is the home folder
    std::optional<Usage> usage;
    std::optional<Chat> chat;

    bool operator==(const CustomProvider&) const = default;

    // Reads a document. On a missing required key or a value of the wrong
    // type, gives none, says why in `error` and names the key's path
    // ("chat.http.url", "usage.command[1]") in `errorKey`.
    static std::optional<CustomProvider> decode(const QJsonObject& document, QString* error = nullptr,
                                                QString* errorKey = nullptr);
    // The keys a document may hold, by the path of their object ("" for the
    // top, "usage", "chat", "chat.http"); "chat.http.body" takes any key.
    static QStringList knownKeys(const QString& objectPath);
    // The document form, without the absent fields.
    QJsonObject encode() const;
};

}  // namespace kelto
