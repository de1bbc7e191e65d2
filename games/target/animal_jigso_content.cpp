/*
 * Turns one entry of the content file into an AnimalEntry, with a check that tells how the reading
 * went. readAnimalEntry loads the dictionary and hands it to animalEntryOf, which works on any
 * root passed in and so needs no file. The reads run in a fixed order, and the first that fails
 * stops the rest.
 */
#include "games/target/animal_jigso_content.h"

#include "games/target/common/entry_fields.h"
#include "games/target/common/item_set.h"

#include "engine/services/plist/plist_file.h"

using engine::ValueMap;
using target_kit::ContentCheck;
using target_kit::EntryFields;

AnimalRead readAnimalEntry(const std::string& key) {
    return animalEntryOf(engine::readPlistDictionary(kAnimalContentFile), key, kAnimalContentFile);
}

AnimalRead animalEntryOf(const ValueMap& root, const std::string& key, const std::string& file) {
    AnimalRead read;
    const ValueMap* found = nullptr;
    if (!EntryFields::entryOf(root, key, file, found, read.check)) return read;
    EntryFields r(*found, key, file);
    AnimalEntry& e = read.entry;
    const ValueMap* list = nullptr;
    bool ok = r.text("Text", e.text) && r.integer("Right_Ans", e.rightTotal) && r.dictionary("Animal_List", list);
    const int count = list ? static_cast<int>(list->size()) : 0;
    ok = ok && r.within("Animal_List", count, 0, kAnimalMostPictures);
    for (int k = 1; ok && k <= count; ++k) {
        const std::string name = target_kit::numbered("name_%d", k);
        const ValueMap* p = nullptr;
        // Entered again for each picture, because the enter below leaves the reader inside the
        // picture before.
        r.enter(*list, "Animal_List");
        AnimalPicture a;
        int x = 0, y = 0;
        ok = r.dictionary(name, p);
        if (!ok) break;
        r.enter(*p, name);
        ok = r.text("Image", a.image) && r.integer("X", x) && r.integer("Y", y) && r.integer("Tag", a.tag) &&
             r.integer("ZOrder", a.zOrder) && r.number("Scale", a.scale) && r.text("Sound", a.sound);
        a.x = static_cast<float>(x);
        a.y = static_cast<float>(y);
        e.pictures.push_back(std::move(a));
    }
    read.check = ok ? ContentCheck::fine() : r.check();
    // A failed entry keeps only its title: if name_3 fails, pictures 1 and 2 are dropped too.
    if (!ok) {
        const std::string title = e.text;
        e = {};
        e.text = title;
    }
    return read;
}
