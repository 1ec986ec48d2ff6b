#pragma once

#include <QObject>
#include <QString>

namespace tolvi {

// A key combination of the whole desktop, Control+Alt with a letter or Space, that
// reaches Tolvi whichever application has the keyboard. Statuses are 0 for success, otherwise
// a number that tells the failure (shown to the user).
//
// Some desktops bind the shortcut themselves, later and perhaps to another trigger than
// the one asked for: registerKey then only starts the binding, and the outcome arrives
// through registrationFailed and boundTriggerChanged.
class GlobalShortcut : public QObject {
    Q_OBJECT
public:
    enum class Key { t, space, r, o };

    using QObject::QObject;

    // Makes the shortcut's events reach Tolvi at all.
    virtual int installHandler() = 0;
    // Takes the combination; nothing of it stays taken when this fails. At most one
    // combination is registered: callers unregister the old one first.
    virtual int registerKey(Key key) = 0;
    virtual void unregisterKey() = 0;

    // False once it is known that the desktop gives applications no global shortcuts;
    // the user then binds `tolvi --translate-selection` in the desktop's own settings.
    virtual bool isOffered() const { return true; }
    // The trigger the desktop bound, in its own words; empty where Tolvi takes the
    // combination itself.
    virtual QString boundTrigger() const { return {}; }
    // Whether registerKey's failure `status` means that another client holds the
    // combination: on a desktop, usually the desktop's own shortcut for it.
    virtual bool isHeldByAnother(int status) const
    {
        Q_UNUSED(status);
        return false;
    }

Q_SIGNALS:
    // The user pressed the shortcut. A desktop that lets applications raise windows only
    // with its consent passes that consent along as `activationToken`; otherwise empty.
    void activated(const QString &activationToken);
    void offeredChanged();
    void boundTriggerChanged();
    // A binding that registerKey started failed later; `status` tells why.
    void registrationFailed(int status);
};

} // namespace tolvi
