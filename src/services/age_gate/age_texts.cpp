/*
 * Supplies the age gate's wording in the current language and draws birth years as sprites. The
 * window and the wheel both take their years from here, so the same age reads the same in both.
 */
#include "services/age_gate/age_texts.hpp"

#include "core/saves/saves.hpp"
#include "engine/world/world.hpp"
#include "interface/text/text_sprites.hpp"

namespace wf {
namespace {

// English must stay first, since `age_texts` falls back on the first entry. The strings follow the
// field order of `AgeTexts`: code, prompt, confirm, link, year, OK, cancel. They are matched by
// position alone, so a swapped pair would still compile.
constexpr AgeTexts texts[] = {
    {"en",
     "Before your kids begin playing, we require an adult to configure the appropriate setting. Please select "
     "your birth year to confirm your status as an adult.",
     "Confirm", "Privacy policy", "Year", "OK", "Cancel"},
    {"de",
     "Bevor Ihre Kinder anfangen zu spielen, benötigen wir einen Erwachsenen, um die entsprechenden "
     "Einstellungen vorzunehmen. Bitte wählen Sie Ihr Geburtsjahr aus, um Ihren Status als Erwachsener zu "
     "bestätigen.",
     "Bestätigen", "Datenschutzerklärung", "Jahr", "OK", "Abbrechen"},
    {"es",
     "Antes de que sus hijos comiencen a jugar, necesitamos que un adulto configure la configuración apropiada."
     " Por favor, seleccione su año de nacimiento para confirmar su estatus de adulto.",
     "Confirmar", "Políticas de privacidad", "Año", "OK", "Cancelar"},
    {"fr",
     "Avant que vos enfants commencent à jouer, nous avons besoin qu'un adulte configure les paramètres "
     "appropriés. Veuillez sélectionner votre année de naissance pour confirmer votre statut d'adulte.",
     "Confirmer", "Politique de confidentialité", "Année", "D'accord", "Annuler"},
    {"it",
     "Prima che i tuoi figli inizino a giocare, richiediamo che un adulto configuri l'impostazione appropriata."
     " Seleziona il tuo anno di nascita per confermare il tuo status di adulto.",
     "Conferma", "Informativa privacy", "Anno", "OK", "Annulla"},
    {"pl",
     "Zanim Twoje dzieci zaczną grać, wymagamy, aby dorosły skonfigurował odpowiednie ustawienia. Proszę wybrać"
     " rok urodzenia, aby potwierdzić swój status dorosłego.",
     "Potwierdź", "Polityka prywatności", "Rok", "OK", "Anuluj"},
    {"pt",
     "Antes de seus filhos começarem a jogar, precisamos que um adulto configure a configuração apropriada. Por"
     " favor, selecione seu ano de nascimento para confirmar seu status de adulto.",
     "Confirmar", "Política de privacidade", "Ano", "OK", "Cancelar"},
};

constexpr int year_size = 48;

}  // namespace

const AgeTexts& age_texts(World& world) {
  // Compares the language code exactly, so a code with a region added would not match and would
  // give English. The reference handed back points into the constant table and stays valid.
  const AgeTexts* found = std::ranges::find(texts, world.state<Saves>().current_mod, &AgeTexts::code);
  return found == std::end(texts) ? texts[0] : *found;
}

OwnedSprite birth_year_sprite(World& world, std::optional<int> age) {
  using namespace std::chrono;
  // Only the calendar year counts, not the birthday: in 2024 an age of 14 gives 2010. An age of 0
  // is a real age and gives the current year; only an empty optional gives the dashes.
  const year_month_day today(floor<days>(world.platform().device.now()));
  return text_to_sprite(world, age ? std::to_string(static_cast<int>(today.year()) - *age) : "----", year_size);
}

}  // namespace wf
