#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace kelto {

class KeltoBus;

// app.kelto.mac.Intents: the actions the desktop offers for the program.
class IntentsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kelto.mac.Intents")

public:
    static constexpr int minPage = 1;
    static constexpr int maxPage = 9;
    static constexpr int minMinutes = 1;
    static constexpr int maxMinutes = 720;

    IntentsAdaptor(QObject* busObject, KeltoBus& bus);

public Q_SLOTS:
    void ShowNotchMessage(const QString& title, const QString& subtitle, const QString& symbol);
    // 0 opens the card without choosing a page.
    void OpenNotch(int page);
    void StartTimer(int minutes);
    void OpenSettings();

private:
    KeltoBus& m_bus;
};

// app.kelto.mac.Application: what a second start of the program forwards.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.kelto.mac.Application")

public:
    ApplicationAdaptor(QObject* busObject, KeltoBus& bus);

public Q_SLOTS:
    void Open(const QStringList& urls);
    void Reopen();

private:
    KeltoBus& m_bus;
};

}  // namespace kelto
