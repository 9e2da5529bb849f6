/*
 * Holds the name lists as constant vectors and draws one name for a card. getName turns the card's
 * gender into a letter, pool maps letter and tribe to one list, and a random index picks the
 * entry. Nothing remembers earlier draws, so two cards can get the same name. The lists are built
 * during static initialisation, so pool must not be called from another source file's static
 * initialiser.
 */
#include "model/UnitNames.h"

#include "model/Cards/UnitCard.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// Present-day Swedish names for the first tribe, present-day Danish for the second and names
// of the sagas for the third. A name given twice in a pool is drawn twice as often.
const std::vector<std::string> M_UNIT1 = {
    "Anders",  "Axel",   "Björn",   "Bengt",  "Carl",   "Dag",    "Elias",   "Emil", "Erik",   "Filip",
    "Fredrik", "Gustav", "Gunnar",  "Göran",  "Hampus", "Hannes", "Henrik",  "Hugo", "Isak",   "Ivar",
    "Jakob",   "Joel",   "Johan",   "Jonas",  "Josef",  "Kalle",  "Lars",    "Leif", "Linus",  "Lukas",
    "Magnus",  "Mats",   "Mattias", "Melker", "Mikael", "Nils",   "Noah",    "Olle", "Oskar",  "Per",
    "Rasmus",  "Robin",  "Rune",    "Sixten", "Sten",   "Stig",   "Sven",    "Theo", "Tobias", "Tor",
    "Ture",    "Ulf",    "Valter",  "Vidar",  "Viktor", "Vilgot", "Wilhelm", "Åke",  "Östen",
};

// Astrid stands here twice and so fills 2 of the 33 places. Removing the second entry would change
// her odds and shift no other name, as she is last.
const std::vector<std::string> F_UNIT1 = {
    "Agnes",  "Alva",  "Astrid", "Ebba",   "Elin", "Ella",  "Elsa",  "Frida", "Greta",  "Hanna",  "Ida",
    "Ingrid", "Karin", "Klara",  "Linnea", "Maja", "Märta", "Nora",  "Saga",  "Signe",  "Siri",   "Stina",
    "Svea",   "Tilda", "Tove",   "Ulla",   "Vera", "Viola", "Wilma", "Åsa",   "Sigrid", "Majken", "Astrid",
};

// Some names, such as Emil, Jakob, Magnus, Rasmus and Rune, are also in the first tribe's list, so
// a name alone does not tell the tribe.
const std::vector<std::string> M_UNIT2 = {
    "Anker",   "Asger",    "Bent",     "Bjarne",   "Bo",       "Carsten", "Christian", "Claus",
    "Ejnar",   "Esben",    "Flemming", "Frede",    "Frederik", "Gorm",    "Hans",      "Helge",
    "Henning", "Jens",     "Jeppe",    "Jesper",   "Jørgen",   "Kasper",  "Kjeld",     "Knud",
    "Lasse",   "Mads",     "Malthe",   "Mogens",   "Morten",   "Niels",   "Ole",       "Palle",
    "Poul",    "Preben",   "Rasmus",   "Rune",     "Steen",    "Søren",   "Thorkild",  "Troels",
    "Uffe",    "Valdemar", "Viggo",    "Villads",  "Aksel",    "Anton",   "Emil",      "Frej",
    "Holger",  "Ib",       "Jakob",    "Kristian", "Laurits",  "Magnus",  "Oluf",
};

// Freja is the doubled name here, again 2 places of 33. Ida, Signe, Tove and Ulla also belong to
// the first tribe's women.
const std::vector<std::string> F_UNIT2 = {
    "Anne",  "Birgitte", "Dorthe",  "Emma",  "Freja",   "Gudrun", "Hanne",  "Helle", "Inge",
    "Ida",   "Karen",    "Kirsten", "Lene",  "Lise",    "Mette",  "Merete", "Nanna", "Pernille",
    "Rikke", "Signe",    "Sofie",   "Stine", "Susanne", "Tove",   "Trine",  "Ulla",  "Vibeke",
    "Asta",  "Bodil",    "Clara",   "Else",  "Gry",     "Freja",
};

// By far the longest list, so a single name comes up least often here. Spelling variants such as
// Onund and Önund are separate entries, each with its own place in the draw. The last few, Björn,
// Gunnar, Leif and Ivar, are shared with the first tribe.
const std::vector<std::string> M_UNIT3 = {
    "Agnar",     "Alf",        "Alrek",     "Ari",        "Arinbjörn", "Arnbjörn",   "Arngrim",  "Arni",
    "Asbjörn",   "Asgeir",     "Askell",    "Asmund",     "Atli",      "Audun",      "Bard",     "Barði",
    "Bersi",     "Bjarni",     "Bolli",     "Bork",       "Brand",     "Brodd",      "Egil",     "Eldgrim",
    "Einar",     "Eirik",      "Eyjolf",    "Eystein",    "Eyvind",    "Finnbogi",   "Flosi",    "Frodi",
    "Geir",      "Geirmund",   "Gizur",     "Glum",       "Grettir",   "Grim",       "Gudmund",  "Gunnbjörn",
    "Gunnlaug",  "Guthorm",    "Hakon",     "Halfdan",    "Halldor",   "Hallbjörn",  "Hallfred", "Hallgrim",
    "Hall",      "Hamund",     "Harald",    "Hastein",    "Hauk",      "Hedin",      "Helgi",    "Herjolf",
    "Hjalti",    "Hogni",      "Holmstein", "Hord",       "Hrafn",     "Hrafnkel",   "Hrapp",    "Hrolf",
    "Hroald",    "Hrut",       "Illugi",    "Ingjald",    "Ingolf",    "Ingimund",   "Isleif",   "Jökul",
    "Ketil",     "Kjartan",    "Kol",       "Kolbein",    "Kolskegg",  "Kormak",     "Ljot",     "Ljotolf",
    "Mord",      "Njal",       "Odd",       "Oddi",       "Ofeig",     "Olaf",       "Onund",    "Orm",
    "Ospak",     "Ottar",      "Ozur",      "Ragnar",     "Ref",       "Rognvald",   "Runolf",   "Sigmund",
    "Sighvat",   "Sigurd",     "Skapti",    "Skarphedin", "Skeggi",    "Snorri",     "Solvi",    "Starkad",
    "Steinar",   "Steinthor",  "Styr",      "Svein",      "Sverrir",   "Thangbrand", "Thjodolf", "Thorarin",
    "Thorbjörn", "Thord",      "Thorfinn",  "Thorgeir",   "Thorgils",  "Thorgrim",   "Thorkel",  "Thorleif",
    "Thormod",   "Thorolf",    "Thorstein", "Thorvald",   "Thrain",    "Tjörvi",     "Tosti",    "Ulfar",
    "Vagn",      "Valgard",    "Vandrad",   "Vestein",    "Vigfus",    "Yngvar",     "Arnor",    "Bodvar",
    "Erling",    "Grimkel",    "Gest",      "Hallstein",  "Hergils",   "Hermund",    "Kalf",     "Karli",
    "Kari",      "Ketilbjörn", "Lambi",     "Mar",        "Oleif",     "Ornolf",     "Sæmund",   "Skuli",
    "Sturla",    "Svart",      "Thorberg",  "Thorodd",    "Torfi",     "Ulfhedin",   "Vemund",   "Vermund",
    "Önund",     "Ögmund",     "Össur",     "Þorvard",    "Þorgest",   "Aki",        "Bui",      "Dufthak",
    "Eindridi",  "Gamli",      "Hunbogi",   "Kodran",     "Lodin",     "Naddodd",    "Björn",    "Gunnar",
    "Leif",      "Ivar",
};

// Unlike the other two women's lists, this one has no name in common with either of them.
const std::vector<std::string> F_UNIT3 = {
    "Alfhild",   "Asa",      "Asdis",     "Aslaug",    "Aud",      "Bergthora", "Bera",     "Bodvild",
    "Brynhild",  "Dalla",    "Droplaug",  "Eydis",     "Fjorleif", "Freydis",   "Geirrid",  "Gudrid",
    "Gunnhild",  "Gyda",     "Hallgerd",  "Hallveig",  "Helga",    "Herdis",    "Hervor",   "Hild",
    "Hildigunn", "Hlif",     "Hrefna",    "Ingibjörg", "Ingunn",   "Jorunn",    "Katla",    "Ljufa",
    "Oddny",     "Olof",     "Osk",       "Ragnhild",  "Rannveig", "Signy",     "Sigrun",   "Solveig",
    "Steinunn",  "Svanhild", "Thora",     "Thorbjörg", "Thordis",  "Thorgerd",  "Thorhild", "Thorunn",
    "Thurid",    "Thyri",    "Ulfhild",   "Unn",       "Valgerd",  "Vigdis",    "Yngvild",  "Alof",
    "Arnbjörg",  "Asgerd",   "Bergljot",  "Groa",      "Gunnvor",  "Halldora",  "Jofrid",   "Ketilrid",
    "Ragna",     "Sæunn",    "Thorkatla", "Gudny",     "Hallbera",
};

}  // namespace

// The match is exact and case-sensitive: only "F" selects the women's lists, and every other
// letter falls to the men's.
const std::vector<std::string>& UnitNames::pool(std::string_view genderLetter, std::string_view tribe) {
  // Static, because the function returns a reference and a local vector would be gone by the time
  // the caller read it.
  static const std::vector<std::string> none;
  const bool female = genderLetter == "F";
  if (tribe == "UNIT1") return female ? F_UNIT1 : M_UNIT1;
  if (tribe == "UNIT2") return female ? F_UNIT2 : M_UNIT2;
  if (tribe == "UNIT3") return female ? F_UNIT3 : M_UNIT3;
  return none;
}

// Gender 1 is female and any other value male.
std::string UnitNames::getName(const UnitCard& unit) {
  const auto& names = pool(unit.gender == 1 ? "F" : "M", unit.unitType);
  // The draw comes before the empty test, so pick is also called with 0 for a kind without a pool.
  // For the others its result must lie from 0 to size - 1, since the index below is unchecked.
  const int at = GAMERULES::pick(static_cast<int>(names.size()));
  // Only the three tribes have pools; any other kind gets no name rather than a stray read.
  if (names.empty()) return "";
  return names[static_cast<std::size_t>(at)];
}

}  // namespace rf
