#include "engine/render/font_registry.h"

#include "engine/base/log.h"
#include "engine/base/reset_hooks.h"
#include "engine/render/asset_path.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {
bool hasFontExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == "ttf" || ext == "otf" || ext == "ttc";
}

std::map<std::string, std::string>& familiesByFile() {
    static std::map<std::string, std::string> m;
    return m;
}

// Listing the families also waits for the map's reading thread.
bool mapHasFamily(PangoFontMap* map, const std::string& family) {
    PangoFontFamily** families = nullptr;
    int familyCount = 0;
    pango_font_map_list_families(map, &families, &familyCount);
    bool found = false;
    for (int i = 0; i < familyCount && !found; ++i)
        found = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), family.c_str()) == 0;
    g_free(families);
    return found;
}

std::set<std::string>& boldFiles() {
    static std::set<std::string> s;
    return s;
}
} // namespace

FontRegistry& FontRegistry::getInstance() {
    static FontRegistry registry;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // Asset folders change between runs: look font files up again (fonts
        // already given to fontconfig stay usable).
        addResetHook("render.fonts", [] {
            familiesByFile().clear();
            boldFiles().clear();
        });
    }
    return registry;
}

const std::string& FontRegistry::fallbackFamily() {
    static const std::string family = "DejaVu Sans,Lohit Devanagari";
    return family;
}

PangoContext* FontRegistry::context() {
    if (m_context) return m_context;
    PangoFontMap* map = pango_cairo_font_map_new();
    // The font map reads fontconfig's fonts on a thread of its own; listing the
    // families waits for it, so a font file added later cannot change the
    // configuration under that thread's feet.
    PangoFontFamily** families = nullptr;
    int familyCount = 0;
    pango_font_map_list_families(map, &families, &familyCount);
    g_free(families);
    m_context = pango_font_map_create_context(map);
    g_object_unref(map);
    // Unhinted metrics: text measures the same at every position and scale.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(m_context, opts);
    cairo_font_options_destroy(opts);
    pango_cairo_context_set_resolution(m_context, 72);
    return m_context;
}

std::string FontRegistry::registerFile(const std::string& file, bool logMissing) {
    auto& known = familiesByFile();
    if (auto it = known.find(file); it != known.end()) return it->second;
    std::string family;
    const std::string path = findAssetPath(file);
    if (!path.empty()) {
        FcConfig* config = FcConfigGetCurrent();
        const auto* fcPath = reinterpret_cast<const FcChar8*>(path.c_str());
        if (FcConfigAppFontAddFile(config, fcPath)) {
            if (FcFontSet* set = FcConfigGetFonts(config, FcSetApplication)) {
                for (int i = 0; i < set->nfont && family.empty(); ++i) {
                    FcChar8* f = nullptr;
                    FcChar8* fam = nullptr;
                    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &f) == FcResultMatch && path == reinterpret_cast<char*>(f) &&
                        FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam) == FcResultMatch) {
                        family = reinterpret_cast<char*>(fam);
                        int weight = FC_WEIGHT_REGULAR;
                        if (FcPatternGetInteger(set->fonts[i], FC_WEIGHT, 0, &weight) == FcResultMatch &&
                            weight >= FC_WEIGHT_BOLD)
                            boldFiles().insert(file);
                    }
                }
            }
            // Telling the font map of a new configuration drops its caches while its
            // sorting thread may still release entries of them (a crash seen now and then),
            // so it is done only for a family the map cannot draw yet. Bundled fonts are
            // mostly copies of installed ones.
            PangoFontMap* map = pango_context_get_font_map(context());
            if (!family.empty() && !mapHasFamily(map, family) && PANGO_IS_FC_FONT_MAP(map)) {
                pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map));
                // The change starts the map's reading thread again: wait for it, as at start.
                (void)mapHasFamily(map, family);
                pango_context_changed(context());
                ++m_generation;
            }
        }
    }
    std::string result = family.empty() ? fallbackFamily() : family + "," + fallbackFamily();
    if (family.empty() && logMissing) log("font not found: %s (fallback font used)", file.c_str());
    known[file] = result;
    return result;
}

std::string FontRegistry::familyForSystemFont(const std::string& name) {
    if (name.empty()) return fallbackFamily();
    if (hasFontExtension(name)) return registerFile(name, false);
    // Anything with another extension ("cars.png") is not a font name.
    if (name.find('.') != std::string::npos || name.find(',') != std::string::npos) return fallbackFamily();
    return name + "," + fallbackFamily();
}

bool FontRegistry::isBoldFontFile(const std::string& file) const { return boldFiles().count(file) > 0; }

std::string FontRegistry::familyForFontFile(const std::string& file) {
    if (file.empty()) return fallbackFamily();
    return registerFile(file, true);
}

} // namespace engine
