/*
 * Writes the translated rule texts into the hints of the form's controls. Most texts are fixed
 * sentences, while the rank rule is assembled from the rank table. Controls that show the same
 * rule get the same string.
 */
#include "app/rule_hints.h"

#include <string>

#include "courses/rank.h"
#include "engine/form.h"
#include "platform/integer.h"
#include "platform/translation.h"

namespace {

// "G", then each rank with the score it needs, from the game's own rank table.
std::string rankRule() {
    std::string rule = translate("rules", "ランクはスコアで決まる：G");
    for (const RankStep& step : rankSteps()) {
        // A step with rank X above 500 adds "、X（500点を超えたとき）" when no translation replaces the
        // pattern. The score must be exceeded, not just reached.
        rule += fillPlaces(translate("rules", "、%1（%2点を超えたとき）"),
                           {step.rank, decimal(step.above)});
    }
    return rule + translate("rules", "。");
}

}  // namespace

// The texts are translated during this call, so the language must be installed before it.
void giveRuleHints(Form& f) {
    // The numbers in the fixed texts, such as the 5 taken from TIME or the one chance in ten for
    // stage 10, are typed in here. A rule changed in the engine needs its sentence changed too.
    f.howto_l.hint = translate(
        "rules",
        "左クリック：ボールを発射する。プレイ中の左クリックはボールを爆破し、周りのブロックを消す"
        "（ボールを１個失う）。\n"
        "右クリック：ボールの左右の向きを逆にする（TIME－５）。\n"
        "TIMEが０になる前に壊せるブロックをすべて壊せばステージクリア。Comboが続くほど得点が増える"
        "。"
        "\n"
        "コースの１０面目に進めるのは、ボールを一度も落とさずに９面目までクリアしたときだけ"
        "（落としていても１０回に１回は進める）。爆破したボールは落としたうちに入らない。\n"
        "キー：←→かＡＤでバーを動かす（押し続けると速くなる）。Ｗか↑で発射、Ｘで爆破、Ｚで左右反転"
        "、"
        "Esc・Ｐ・Pauseで一時停止。\n"
        "パッド：左スティック（傾けるほど速い）か十字キーでバーを動かす。Ａで発射、Ｘで爆破、"
        "Ｂで左右反転、STARTで一時停止。");
    std::string speed =
        translate("rules", "SPEED：SLOWで遅くなったボールが元の速さに戻るまでの残り時間");
    f.Label3.hint = speed;
    f.sp_l2.hint = speed;
    std::string bar =
        translate("rules", "BAR：SMALLやLONGで変わったバーが元の長さに戻るまでの残り時間");
    f.Label4.hint = bar;
    f.bar_l.hint = bar;
    f.stage_l.hint = translate("rules",
                               "１０面目へは、ボールを一度も落とさずに９面目までクリアすると進める"
                               "（落としていても１０回に１回は進める）。");
    std::string rank = rankRule();
    f.Label6.hint = rank;
    f.end_rank_l.hint = rank;
    std::string lives =
        translate("rules",
                  "MY：残りのボール。落とすか爆破すると１個減り、０でゲームオーバー。"
                  "NEXTで１個増える。");
    f.Label5.hint = lives;
    f.my_l.hint = lives;
    std::string combo =
        translate("rules",
                  "COMBO：ブロックの得点に掛かる倍率。ボールがブロックに当たるたびに"
                  "１増え、バーに触れると１に戻る。");
    f.Label2.hint = combo;
    f.combo_l.hint = combo;
    f.hi_l.hint = translate("rules", "選んだコースの最高得点。");
    f.music_b.hint =
        translate("rules", "MUSIC ONのときクリックで音楽を止め、MUSIC OFFのときクリックで鳴らす。");
}
