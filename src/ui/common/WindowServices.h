#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace tolvi {

// What Tolvi's windows need from the application around them: the languages the system
// engine supports, the state of the global shortcuts, and the application's own actions.
class WindowServices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Catalogue codes the system engine supports; empty until they are known.
    virtual QSet<QString> systemLanguageCodes() const = 0;
    // The last problem with the global shortcut, a message key; empty when there is none.
    virtual QString shortcutError() const = 0;
    // The trigger the desktop bound for the shortcut, in its own words; empty where the
    // chosen combination is taken as it is.
    virtual QString shortcutBinding() const = 0;
    // Whether the desktop shows Tolvi's tray item.
    virtual bool hasTrayItem() const = 0;
    // The same of the shortcut that translates a region of the screen.
    virtual QString regionShortcutError() const = 0;
    virtual QString regionShortcutBinding() const = 0;
    virtual void showSelectionPanel() = 0;
    // Lets the user choose a region of the screen and translates its text.
    virtual void translateScreenRegion() = 0;
    virtual void openSettings() = 0;

Q_SIGNALS:
    void systemLanguageCodesChanged();
    void shortcutErrorChanged();
    void shortcutBindingChanged();
    void regionShortcutErrorChanged();
    void regionShortcutBindingChanged();
};

} // namespace tolvi
