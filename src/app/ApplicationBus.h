#pragma once

#include <QObject>

namespace tolvi {

// Tolvi on the session bus: the name org.tolvi.Tolvi, which makes it the one instance
// of the session, and the object /org/tolvi/Tolvi through which a second start, the
// command line and the desktop's own shortcut settings reach it.
class ApplicationBus final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tolvi.Tolvi")
public:
    static const QString serviceName;
    static const QString objectPath;

    using QObject::QObject;

    // Takes the name and offers the object; false when another instance holds the name
    // (or there is no session bus).
    bool registerInstance();

public Q_SLOTS:
    Q_SCRIPTABLE void TranslateSelection();
    Q_SCRIPTABLE void TranslateScreenRegion();
    Q_SCRIPTABLE void ShowMainWindow();
    Q_SCRIPTABLE void OpenSettings();

Q_SIGNALS:
    void translateSelectionRequested();
    void translateScreenRegionRequested();
    void showMainWindowRequested();
    void openSettingsRequested();
};

} // namespace tolvi
