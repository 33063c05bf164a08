#include "app/credits.h"

namespace credits {

const std::string_view kWindowCaption = "ZELVON BLOCK 6  Ver 1.00  by ZELVON TEAM  2026/12/16";
const std::string_view kHighScoreLine = "(C)ZELVON TEAM";
const std::string_view kMessageLine = "presented by ZELVON";
const std::string_view kSelectionLine = "ZELVON BLOCK 6 (C)2026 ZELVON TEAM  December 16, 2026";

const std::string_view kMakersNote =
    "最初のブロックを描いたのは、まだ誰もいない部室の片隅だった。六作目になっても、ボールが最後の"
    "一個を砕く瞬間の音を聞くたびに、あの日と同じように胸が鳴る。遊んでくれた皆さん、ステージを"
    "送ってくれた皆さん、本当にありがとう。　ZELVON TEAM";

const std::vector<std::string_view>& aboutLines() {
    static const std::vector<std::string_view> lines = {
        "■ZELVON BLOCK 6",
        "  ～All or ZERO～",
        "",
        "企画・プログラム・グラフィック",
        "  ZELVON TEAM (2026年 冬)",
        "",
        "ステージ制作",
        "  ZELVON TEAM",
        "  ネリス・ザ・ダーク",
        "  トッパ！！！",
        "  DJ PIKORA",
        "  ねりす・ざ・ダーク と ファンの皆さん",
        "",
        "音楽  ZELVON TEAM",
        "テストプレイ  ZELVON 部員一同",
        "",
        "ご意見・ご感想はこちらまで",
        "  zelvon-team@example.invalid",
    };
    return lines;
}

}  // namespace credits
