/*
 * Defines the fixed texts about the game's makers that the window shows, some of them marked for
 * translation in the context "credits".
 */
#include "app/credits.h"

#include "platform/translation.h"

namespace credits {

// The header's extern declarations give these constants external linkage. Without that include,
// const at namespace scope would keep them private to this file and other files could not link to
// them.
const std::string_view kWindowCaption = "ZELVON BLOCK 6  Ver 1.00  by ZELVON TEAM  2026/12/16";
const std::string_view kHighScoreLine = "(C)ZELVON TEAM";
const std::string_view kMessageLine = "presented by ZELVON";
const std::string_view kSelectionLine = "ZELVON BLOCK 6 (C)2026 ZELVON TEAM  December 16, 2026";

const std::string_view kMakersNote = TRANSLATABLE(
    "credits",
    "最初のブロックを描いたのは、まだ誰もいない部室の片隅だった。六作目になっても、ボールが最後の"
    "一個を砕く瞬間の音を聞くたびに、あの日と同じように胸が鳴る。遊んでくれた皆さん、ステージを"
    "送ってくれた皆さん、本当にありがとう。　ZELVON TEAM");

// The list is built on the first call and the same vector is returned ever after, so callers may
// keep the reference. Its views point at string literals and never dangle.
const std::vector<std::string_view>& aboutLines() {
    static const std::vector<std::string_view> lines = {
        TRANSLATABLE("credits", "■ZELVON BLOCK 6"),
        TRANSLATABLE("credits", "  ～All or ZERO～"),
        "",
        TRANSLATABLE("credits", "企画・プログラム・グラフィック"),
        TRANSLATABLE("credits", "  ZELVON TEAM (2026年 冬)"),
        "",
        TRANSLATABLE("credits", "ステージ制作"),
        "  ZELVON TEAM",
        TRANSLATABLE("credits", "  ネリス・ザ・ダーク"),
        TRANSLATABLE("credits", "  トッパ！！！"),
        "  DJ PIKORA",
        TRANSLATABLE("credits", "  ねりす・ざ・ダーク と ファンの皆さん"),
        "",
        TRANSLATABLE("credits", "音楽  ZELVON TEAM"),
        TRANSLATABLE("credits", "テストプレイ  ZELVON 部員一同"),
        "",
        TRANSLATABLE("credits", "ご意見・ご感想はこちらまで"),
        "  zelvon-team@example.invalid",
    };
    return lines;
}

}  // namespace credits
