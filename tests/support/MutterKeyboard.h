#pragma once

#include <QString>
#include <QVariantList>

#include <initializer_list>

namespace tolvi::test {

// Key presses through mutter's RemoteDesktop D-Bus interface (org.gnome.Mutter.RemoteDesktop),
// as a person's keyboard gives them: the seat of a headless mutter has none until the
// first key comes. A remote-desktop session of the test's own, for as long as the object.
class MutterKeyboard {
public:
    // X keysyms of the keys the tests press.
    static constexpr unsigned escape = 0xff1b;
    static constexpr unsigned shift = 0xffe1;

    // Starts the session; throws when mutter refuses.
    MutterKeyboard();
    ~MutterKeyboard();
    MutterKeyboard(const MutterKeyboard &) = delete;
    MutterKeyboard &operator=(const MutterKeyboard &) = delete;

    // Presses the keys in order and releases them in reverse.
    void press(std::initializer_list<unsigned> keysyms);

private:
    void call(const QString &method, const QVariantList &arguments = {}) const;

    QString session_;
};

} // namespace tolvi::test
