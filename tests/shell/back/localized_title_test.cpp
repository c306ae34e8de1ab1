// The two built-in titles (the quit question and the gate's instruction) in the current language:
// the row of its code, the English row for a language without one, the Thai font only for Thai,
// the Hebrew and Arabic rows drawn as stored, and a change of language followed at once.
#include "shell/back/localized_title.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/localization/localization.h"
#include "engine/localization/text_tables.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "parents/gate/paretal_gate_title.h"
#include "shell/back/quit_game_title.h"

namespace Zarvino::stage_utils {
namespace {

struct TitleCase {
  const char* language;
  const char* code;
  const char* quitTitle;
  const char* gateTitle;
  const char* font;
};

void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.language; }

constexpr const char* kGeneral = "Noto Sans";
constexpr const char* kThai = "Noto Sans Thai";

class LocalizedTitles : public ::testing::TestWithParam<TitleCase> {
 protected:
  LocalizedTitles() {
    engine.System<qe::TextTables>().AddFolder(std::filesystem::path(QUILLORY_SOURCE_DIR) / "assets" / "localization");
    auto& localization = engine.System<qe::Localization>();
    localization.SetLanguages({{"en", "English"}, {GetParam().code, GetParam().language}});
    localization.SetCurrentLanguage(GetParam().language);
  }
  // A text with the title component `T` on it, after its first frame.
  template <class T>
  const qe::Text& Title() {
    qe::GameObject* object = engine.CreateObject("Title");
    auto* text = object->AddComponent<qe::Text>();
    auto* title = object->AddComponent<T>();
    title->fontGeneral = kGeneral;
    title->fontThai = kThai;
    engine.RunFrame();
    return *text;
  }

  qe::Engine engine;
};

TEST_P(LocalizedTitles, ShowTheRowOfTheCurrentLanguageInItsFont) {
  const qe::Text& quit = Title<QuitGameTitle::QuitGameTitle>();
  EXPECT_EQ(quit.text, GetParam().quitTitle);
  EXPECT_EQ(QuitGameTitle::QuitGameTitle::GetDefaultLanguageQuitTitle(), GetParam().quitTitle);
  EXPECT_EQ(quit.font, GetParam().font);
  EXPECT_FALSE(quit.layoutRightToLeft) << "rows are stored in display order";
  const qe::Text& gate = Title<ParentalGateMathUtils::ParetalGateTitle>();
  EXPECT_EQ(gate.text, GetParam().gateTitle);
  EXPECT_EQ(ParentalGateMathUtils::ParetalGateTitle::GetDefaultLanguageQuitTitle(), GetParam().gateTitle);
  EXPECT_EQ(gate.font, GetParam().font);
}

// The gate lives across scenes, and the parents' page changes the language while it waits.
TEST_P(LocalizedTitles, FollowAChangeOfLanguage) {
  const qe::Text& gate = Title<ParentalGateMathUtils::ParetalGateTitle>();
  engine.System<qe::Localization>().SetCurrentLanguage("English");
  EXPECT_EQ(gate.text, "Solve the problem to continue");
  EXPECT_EQ(gate.font, kGeneral);
  engine.System<qe::Localization>().SetCurrentLanguage(GetParam().language);
  EXPECT_EQ(gate.text, GetParam().gateTitle);
  EXPECT_EQ(gate.font, GetParam().font);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizedTitles,
    ::testing::Values(
        TitleCase{"Portuguese-Brazil", "pt-BR", "Você quer sair do aplicativo?", "Resolva o problema para continuar",
                  kGeneral},
        TitleCase{"Icelandic", "is", "Do you want to leave the app?", "Solve the problem to continue", kGeneral},
        TitleCase{"ChineseTraditional", "zh-TW", "你想離開這個應用程式嗎？", "解決問題，繼續前進", kGeneral},
        TitleCase{"ChineseSimplified", "zh-CN", "你想离开这个App吗？", "解决问题，继续前进", kGeneral},
        TitleCase{"Chinese", "zh", "你想离开这个App吗？", "解决问题，继续前进", kGeneral},
        TitleCase{"Thai", "th", "คุณต้องการออกจากแอปหรือไม่?", "แก้ไขปัญหาเพื่อดำเนินการต่อ", kThai},
        TitleCase{"Hebrew", "he", "?היצקילפאהמ תאצל םיצור םתא םאה", "ךישמהל ידכ היעבה תא ורתפ", kGeneral}));

}  // namespace
}  // namespace Zarvino::stage_utils
