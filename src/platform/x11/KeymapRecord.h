#pragma once

#include <QString>

#include <map>

// A note of the keycodes typing has given keysyms of its own, kept in the user's private runtime
// folder while they are changed, so that a run that ends without changing them back (killed, crashed)
// can be undone by the next one. One record per display.
class KeymapRecord {
public:
    // `display` as Xlib names it (":0"); it only picks the file name.
    explicit KeymapRecord(const QString& display);

    // Replaces the record, atomically: these keycodes hold one of these keysyms because of this process.
    // A keycode may be listed with two keysyms, the one it holds and the one it is about to get: a run
    // killed before the server saw the change leaves the first.
    using Keys = std::multimap<unsigned char, unsigned long>;
    bool write(const Keys& remapped);
    void remove();

    struct Contents {
        qint64 pid = 0;
        Keys remapped;
    };
    // Empty when there is no record or it cannot be read.
    Contents read() const;

    QString path() const { return m_path; }

private:
    QString m_path;
};
