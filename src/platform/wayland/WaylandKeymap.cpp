#include "WaylandKeymap.h"

#include <QList>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

xkb_keysym_t keysymFor(char32_t c) {
    if (c == '\n' || c == '\r') return XKB_KEY_Return;
    if (c == '\t') return XKB_KEY_Tab;
    if (c < 0x20 || (c >= 0x7f && c < 0xa0)) return XKB_KEY_NoSymbol;
    return xkb_utf32_to_keysym(c);
}

struct ContextDeleter {
    void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }
};

// One level per key and no modifiers: the key types its keysym whatever the state.
QByteArray keymapText(const std::map<xkb_keysym_t, int>& codes) {
    QByteArray keycodes;
    QByteArray symbols;
    for (const auto& [sym, code] : codes) {
        char name[64] = {};
        xkb_keysym_get_name(sym, name, sizeof name);
        keycodes += "<K" + QByteArray::number(code) + "> = " + QByteArray::number(code) + ";\n";
        symbols += "key <K" + QByteArray::number(code) + "> { [ " + name + " ] };\n";
    }
    return "xkb_keymap {\n"
           "xkb_keycodes \"vazud\" {\nminimum = 8;\nmaximum = 255;\n" +
           keycodes +
           "};\n"
           "xkb_types \"vazud\" {\ntype \"ONE_LEVEL\" {\nmodifiers = none;\nlevel_name[Level1] = "
           "\"Any\";\n};\n};\n"
           "xkb_compatibility \"vazud\" {\n};\n"
           "xkb_symbols \"vazud\" {\n" +
           symbols + "};\n};\n";
}

// Through xkbcommon and back: what goes out is a keymap that xkbcommon, the library nearly every client
// reads keymaps with, has accepted, written in its own complete form.
QByteArray canonical(xkb_context* context, const QByteArray& text) {
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_keymap_new_from_buffer(context, text.constData(), size_t(text.size()), XKB_KEYMAP_FORMAT_TEXT_V1,
                                   XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) return {};
    char* string = xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!string) return {};
    QByteArray result(string, qsizetype(std::strlen(string)) + 1);
    std::free(string);
    return result;
}

} // namespace

namespace WaylandKeymap {

std::vector<Batch> batches(const QString& text, int keysPerKeymap) {
    keysPerKeymap = std::clamp(keysPerKeymap, 1, capacity);
    std::vector<xkb_keysym_t> syms;
    for (const char32_t c : text.toUcs4()) {
        if (const xkb_keysym_t sym = keysymFor(c); sym != XKB_KEY_NoSymbol) syms.push_back(sym);
    }
    if (syms.empty()) return {};

    // Nothing from the environment or the system's XKB files: the keymap is complete in itself.
    std::unique_ptr<xkb_context, ContextDeleter> context(xkb_context_new(
        xkb_context_flags(XKB_CONTEXT_NO_DEFAULT_INCLUDES | XKB_CONTEXT_NO_ENVIRONMENT_NAMES)));
    if (!context) return {Batch{{}, {}}};

    std::vector<Batch> result;
    std::map<xkb_keysym_t, int> codes;
    std::vector<quint32> keys;
    const auto close = [&] {
        if (keys.empty()) return;
        result.push_back({canonical(context.get(), keymapText(codes)), std::move(keys)});
        codes.clear();
        keys.clear();
    };
    for (const xkb_keysym_t sym : syms) {
        auto found = codes.find(sym);
        if (found == codes.end()) {
            if (int(codes.size()) == keysPerKeymap) close();
            found = codes.emplace(sym, firstKeycode + int(codes.size())).first;
        }
        keys.push_back(quint32(found->second - 8));
    }
    close();
    return result;
}

} // namespace WaylandKeymap
