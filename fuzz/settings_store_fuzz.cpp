// The settings file: a text file the user may edit by hand.
#include "fuzz_support.h"

#include "core/settings_store.h"

using namespace tw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SettingsStore store = SettingsStore::parse(fuzz::bytesOf(data, size));

    // Start-up reads every value with the reader of the kind it expects; a
    // value of another kind ends a group with KindError and nothing else.
    SettingsStore::Key& key = store.openKey(kLottoKey);
    for (const QString& name : key.names()) {
        const auto value = key.value(name);
        fuzz::check(value.has_value(), "a listed value exists");
        try {
            (void)key.readInteger(name);
            (void)key.readBool(name);
        } catch (const SettingsStore::KindError&) {
            fuzz::check(value->kind != SettingsStore::Kind::DWord, "a DWORD reads as an integer");
        }
        try {
            (void)key.readString(name);
        } catch (const SettingsStore::KindError&) {
            fuzz::check(value->kind != SettingsStore::Kind::String, "a string reads as a string");
        }
        try {
            (void)key.readDate(name);
        } catch (const SettingsStore::KindError&) {
            fuzz::check(value->kind != SettingsStore::Kind::Binary || value->binary.size() != 8,
                        "an 8-byte binary reads as a date");
        }
        try {
            (void)key.readBinary(name);
        } catch (const SettingsStore::KindError&) {
            fuzz::check(value->kind != SettingsStore::Kind::Binary, "a binary reads as a binary");
        }
    }

    // What was kept is saved and loaded again unchanged.
    const QByteArray saved = store.serialize();
    const QByteArray again = SettingsStore::parse(saved).serialize();
    fuzz::check(again == saved, "a saved store reads back unchanged", QString::fromUtf8(saved.left(300)));
    return 0;
}
