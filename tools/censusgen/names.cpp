/*
 * Supplies the census's place and person names from fixed tables. Area names follow from a number
 * alone, so the same number gives the same name on every run. Person names take one draw each from
 * the caller's Rng, so adding or reordering calls shifts what later draws on that stream return.
 */
#include "names.h"

#include <array>

#include "random.h"

namespace censusgen {
namespace {

// An entry's position is its province number minus one, so reordering renames provinces. The
// stated length must match the entries: missing ones would be null pointers, from which no
// std::string can be built.
const std::array<const char*, 30> kProvinces = {
    "Aurora",        "Lagos; Ribera Este", "Cañada Alta", "Río Claro",    "Peñaflor",      "Valle Hondo",
    "Santa Inés",    "Los Álamos",         "Güemes",      "Monteverde",   "Isla Ñandú",    "San Tomás",
    "Costa Brava",   "Altiplano",          "Bahía Azul",  "Cerro Dorado", "Laguna Seca",   "Puerto Éboli",
    "Llanura Norte", "Sierra Morena",      "Tres Ríos",   "Valdemoro",    "Campo Grande",  "Nueva Esperanza",
    "Olmedo",        "Piedra Blanca",      "Quebrada",    "Rincón",       "Salinas",       "Zurbarán"};

const std::array<const char*, 8> kPrefixes = {"San", "Santa", "Villa", "Puerto", "Nueva", "Campo", "Monte", "Loma"};
const std::array<const char*, 25> kRoots = {
    "Álamo",  "Peñas",  "Cruz",    "Olmos",   "Jazmín",  "Ñandú",    "Sauce",  "Ébano",  "Brújula",
    "Quimera", "Acacia", "Ciprés",  "Laurel",  "Nogal",   "Órgano",   "Pinar",  "Romero", "Tilo",
    "Úrsula", "Vértice", "Zarzal", "Almendro", "Cóndor",  "Encina",   "Fresno"};

const std::array<const char*, 16> kMale = {"José",  "Andrés", "Iñaki",  "Raúl",     "Tomás", "Joaquín",
                                           "Martín", "Óscar", "Ángel",  "Nicolás",  "Sebastián", "Héctor",
                                           "Simón", "Julián", "Germán", "Rubén"};
const std::array<const char*, 16> kFemale = {"María", "Lucía",  "Inés",   "Sofía",    "Noemí", "Begoña",
                                             "Zoë",   "Mónica", "Raquel", "Ángela",   "Irene", "Verónica",
                                             "Bárbara", "Ítala", "Leonor", "Clara"};
const std::array<const char*, 16> kSurnames = {"Núñez",   "Muñoz",    "Peña",      "Gómez",   "Pérez",  "Ibáñez",
                                               "Sánchez", "Domínguez", "Güemes",   "Álvarez", "Fernández", "Ortúzar",
                                               "Cáceres", "Ríos",     "Ordóñez",   "Zúñiga"};

}  // namespace

std::string provinceName(int province) {
  return kProvinces[static_cast<std::size_t>(province - 1) % kProvinces.size()];
}

std::string municipalityName(int index) {
  const auto i = static_cast<std::size_t>(index);
  // The root changes with each index, the prefix after every 25: 0 is "San Álamo", 24 "San
  // Fresno", 25 "Santa Álamo".
  std::string name = std::string(kPrefixes[(i / kRoots.size()) % kPrefixes.size()]) + " " + kRoots[i % kRoots.size()];
  // 8 prefixes times 25 roots give 200 different names; index 200 starts again as "San Álamo 2",
  // which keeps the names unique.
  const std::size_t round = i / (kPrefixes.size() * kRoots.size());
  if (round > 0) name += " " + std::to_string(round + 1);
  return name;
}

std::string givenName(Rng& rng, bool female) {
  // Both tables need the same length, because the reference binds to one common array type.
  const auto& names = female ? kFemale : kMale;
  return names[rng.below(names.size())];
}

std::string surname(Rng& rng) { return kSurnames[rng.below(kSurnames.size())]; }

}  // namespace censusgen
