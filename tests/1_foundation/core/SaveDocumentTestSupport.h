/*
 * Provides the small save document, its loader and the fixture reader that the save tests share.
 * TestDocument writes its fields in WriteFields, and TestDocumentLoader reads the same keys back
 * in Load, so a field has to be added to both. ReadTestDocument joins the two through
 * DeserializeSaveDocument, with the promotion steps chosen by the caller.
 */
#pragma once

#include "1_foundation/core/AbstractSerializableSaveData.h"
#include "1_foundation/core/AbstractSerializableStateLoader.h"

#include <fstream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Core::Testing {

// The text of a hand-written save under tests/1_foundation/core/data/saves.
inline std::string ReadSaveFixture(const std::string& _name) {
    // A file that cannot be opened gives an empty text and no error, so a misspelled name shows up
    // as a failed comparison in the test.
    std::ifstream file(std::string(VELMORA_TEST_DATA_DIR) + "/saves/" + _name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Load names the document before its class is complete, so its body has to come after the class.
class TestDocument;

// A small document kind for the reading machinery: a few fields of the run document.
class TestDocumentLoader : public AbstractSerializableStateLoader {
public:
    void Load(TestDocument& _document, const Engine::Json& _tree);

    // The tree the latest Load was given, after promotion.
    Engine::Json lastTree;

    using AbstractSerializableStateBase::EnsureGetInt;
    using AbstractSerializableStateBase::EnsureGetString;
    using AbstractSerializableStateBase::GetFloat;
    using AbstractSerializableStateBase::GetInt;
    using AbstractSerializableStateBase::GetIntIfNotNull;
    using AbstractSerializableStateBase::GetString;
    using AbstractSerializableStateBase::GetStringList;
    using AbstractSerializableStateBase::GuardedLoad;
    using AbstractSerializableStateBase::Operation;
    using AbstractSerializableStateBase::ToObject;
};

class TestDocument : public AbstractSerializableSaveData {
public:
    // A document made without a loader, as the constructor below does, takes the current version
    // as its promoted one.
    TestDocument(std::string _promotedVersion, AbstractSerializableStateLoader* _loader)
        : AbstractSerializableSaveData("3.0.1", std::move(_promotedVersion), _loader) {}
    TestDocument() : TestDocument("3.0.1", nullptr) {}

    int scrapAmount = 0;
    std::optional<std::string> name;
    bool battleshipHasVanguard = false;
    Tools::SerializableSeededRandomizer randomizer;

    std::string ErrorFileName() const override { return "runstate_errors.txt"; }

protected:
    void WriteFields(Engine::Json& _json) const override {
        _json["scrapAmount"] = scrapAmount;
        // An unset name is written as null, so the key is present in every text and holds its
        // place in the order.
        if (name)
            _json["name"] = *name;
        else
            _json["name"] = nullptr;
        _json["battleshipHasVanguard"] = battleshipHasVanguard;
        _json["randomizer"] = randomizer;
    }
};

inline void TestDocumentLoader::Load(TestDocument& _document, const Engine::Json& _tree) {
    // Copied before the guarded part, so the tree is available even when the reading ends early.
    lastTree = _tree;
    // The order of these reads is the order of the recorded entries, which the tests compare by
    // index.
    GuardedLoad([&] {
        _document.scrapAmount = EnsureGetInt(&_tree, "scrapAmount", 0);
        _document.name = GetString(&_tree, "name", std::nullopt);
        _document.battleshipHasVanguard = GetBoolIfNotNull(&_tree, "battleshipHasVanguard", false);
        // Absent and null leave the randomizer at its default without an entry. A value of the
        // wrong shape goes on to the loader, which records one entry for each of the two keys.
        if (const Engine::Json* randomizer = GetJsonDataIfNotNull(&_tree, "randomizer"))
            _document.randomizer = LoadSerializableSeededRandomizer(randomizer);
        LoadGenerics(_document, &_tree);
    });
}

inline std::unique_ptr<TestDocument> ReadTestDocument(
    std::string_view _json, TestDocumentLoader& _loader,
    std::span<AbstractSerializableStatePromoter* const> _steps) {
    return DeserializeSaveDocument<TestDocument>(_json, _loader, _steps);
}

}  // namespace Velmora::Core::Testing
