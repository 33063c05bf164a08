/*
 * Holds the table of courses and answers questions about it: which row a number or a record
 * position names, and whether the progress values count a course as cleared. A clear goes round in
 * a loop: recordCourseClear writes the my_data entry named by the course's row, courseCleared
 * reads the same entry back, and the small tests stored in the rows call courseCleared to decide
 * which further courses open. The functions keep no state of their own; what changes lives in
 * GameState.
 */
#include "engine/course_table.h"

#include "platform/translation.h"

namespace {

// Bakes a course number into a plain function with the ProgressTest signature, so a row can hold
// the condition as a simple pointer. The row stores just the address; the table is searched when
// the test runs, which is why rows can refer to each other's courses.
template <std::int32_t Number>
bool cleared(const GameState& s) {
    return courseCleared(s, Number);
}

// For the first course, whose pair belongs in the score record before anything has been cleared.
bool always(const GameState&) {
    return true;
}

// Joins the two pages: entry 0 must be at least 4 and the flag in entry 1 must be 1.
bool palureskaOffered(const GameState& s) {
    return cleared<4>(s) && cleared<-1>(s);
}
// Needs entry 0 at 6 or more and the flag in entry 2, which itself lies behind course -1.
bool rebirthOffered(const GameState& s) {
    return cleared<6>(s) && cleared<-2>(s);
}
// The HELL course opens at the end of either chain of the second page.
bool hellOffered(const GameState& s) {
    // Either flag is enough, entry 5 or entry 9, so a player can skip one chain and still get
    // here.
    return cleared<-5>(s) || cleared<-12>(s);
}
// The last main course needs course 8 and the ends of both chains of the second page.
bool blackTragerOffered(const GameState& s) {
    // Course -6 may have been reached through course -12 alone, so this does not prove that course
    // -5 was cleared.
    return cleared<8>(s) && cleared<-6>(s) && cleared<-12>(s);
}

// The entry of my_data that holds the highest main course cleared.
constexpr std::size_t kMainCourses = 0;

constexpr std::string_view kClickStart = "Click START Button!";
constexpr std::string_view kThanks = "ThankYou For Fans!";
constexpr std::string_view kChallenge = "Can you do it?!";

}  // namespace

// Main courses are recorded from the moment they are offered; the courses of the second page
// only once they are cleared.
const std::array<Course, 18> kCourses = {{
    {&Form::c1_b, &Form::c1_s, 1, "FIRST CORSE", 1, kClickStart, 1, 0,
     TRANSLATABLE(
         "courses",
         "◇一番最初のコースであり、最も簡単なコース。高得点を狙う秘訣は、残りタイムによるタイムボー"
         "ナスだろうか。"),
     "FIRST CORSE", "■FIRST CORSE", 1, nullptr, kMainCourses, always},
    {&Form::c2_b, &Form::c2_s, 2, "BEST HITS CORSE", 3, kClickStart, 2, 1,
     TRANSLATABLE(
         "courses",
         "◇前作までのコースより選り抜きのステージで構成し、アレンジを加えた比較的簡単なコース。右ク"
         "リックによる軌道変化でコンボを繋ぐきっかけを作ることも大事だ！"),
     "BEST HITS CORSE", "■BEST HITS CORSE", 2, cleared<1>, kMainCourses, cleared<1>},
    {&Form::c3_b, &Form::c3_s, 3, "FANS CORSE", 4, kClickStart, 3, 2,
     TRANSLATABLE(
         "courses",
         "◇ファンの手で作られた多種多様な要素を含むコース。時間配分をうまく考えてクリアせよ！！"),
     "FANS CORSE", "■FANS CORSE", 3, cleared<2>, kMainCourses, cleared<2>},
    {&Form::c4_b, &Form::c4_s, 4, "STAR-DUST CORSE", 7, kClickStart, 3, 3,
     TRANSLATABLE(
         "courses",
         "◇小惑星のごとく、はたまた宇宙塵のごとく。いたるところに散らばるブロック達を破壊せよ！中級"
         "クラスのコースだ！！"),
     "STAR-DUST CORSE", "■STAR-DUST CORSE", 4, cleared<3>, kMainCourses, cleared<3>},
    {&Form::c5_b, &Form::c5_s, 5, "PIKORA CORSE", 6, kClickStart, 5, 4,
     TRANSLATABLE("courses",
                  "◇前作で隠しコースだったPIKORAコース。DJ "
                  "PIKORAにより、かわいいデザインのステージで構成されたコースだが、ステルスブロック"
                  "のあるステ"
                  "ージが点在。油断禁物だ！"),
     "PIKORA CORSE", "■PIKORA CORSE", 5, cleared<4>, kMainCourses, cleared<4>},
    {&Form::c6_b, &Form::c6_s, 6, "NERIS THE DARK CORSE", 5, kClickStart, 5, 5,
     TRANSLATABLE(
         "courses",
         "◇全ステージ、ネリス・ザ・ダーク氏により製作されたさまざまなアイデアに富んだ上級レベルコー"
         "ス。制覇せよ！！"),
     "NERIS THE DARK CORSE", "■NERIS THE DARK CORSE", 6, cleared<5>, kMainCourses, cleared<5>},
    {&Form::c7_b, &Form::c7_s, 7, "FANTOM TOPPA!!! CORSE", 8, kClickStart, 6, 6,
     TRANSLATABLE(
         "courses",
         "◇最難にして最上、許すことのない難しさ、トッパ！！！氏により製作されたその容赦ない幻のステ"
         "ージ群を見事クリアせよ！！"),
     "FANTOM TOPPA!!! CORSE", "■FANTOM TOPPA!!! CORSE", 7, cleared<6>, kMainCourses, cleared<6>},
    {&Form::c8_b, &Form::c8_s, 8, "FUTURE OF US CORSE", 9, kClickStart, 7, 7,
     TRANSLATABLE("courses", "◇それは僕達の未来..."), "FUTURE OF US CORSE", "■FUTURE OF US CORSE",
     8, cleared<7>, kMainCourses, cleared<7>},
    {&Form::c9_b, &Form::c9_s, 9, "BLACK TRAGER CORSE", 12, "I'm spacial misailist!!!", 13, 8,
     TRANSLATABLE(
         "courses",
         "◇神か悪魔か、そこは最果ての地、最期の聖域ロストメモリー。それは悪魔が持ち得た小さな正義の"
         "物語"),
     "", "■BLACK TRAGER CORSE", 18, blackTragerOffered, kMainCourses, blackTragerOffered},
    {&Form::cc1_b, &Form::cc1_s, -1, "UNDER WORLD CORSE", 10, kThanks, 4, 9,
     TRANSLATABLE("courses", "◇ＺＥＬＶＯＮ ＢＬＯＣＫ ６ ＵＮＤＥＲ ＷＯＲＬＤ、ここに幕開けし。"),
     "PALURESKA FAN CORSE", "■UNDER WORLD CORSE", 9, cleared<3>, 1, cleared<-1>},
    {&Form::cc2_b, &Form::cc2_s, -2, "PALU RESKA CORSE", 11, kThanks, 4, 10,
     TRANSLATABLE("courses",
                  "◇パルー・レスカをテーマとした特殊コースだ☆各ステージの意味を全て理解せよ！"),
     "PALURESKA FAN CORSE2", "■PALU RESKA CORSE", 10, palureskaOffered, 2, cleared<-2>},
    {&Form::cc3_b, &Form::cc3_s, -3, "NERIStheDARK REBIRTH C", 1, kThanks, 5, 11,
     TRANSLATABLE("courses", "◇ねりす・ざ・ダーク氏によるＳＦコース。ねりすワールドを堪能せよ！"),
     "", "■NERIStheDARK REBIRTH CORSE", 11, rebirthOffered, 3, cleared<-3>},
    {&Form::cc4_b, &Form::cc4_s, -4, "ACHELONE CORSE", 2, kThanks, 6, 12,
     TRANSLATABLE("courses",
                  "◇アケローンストーリーにまつわるステージ構成、難解なステージ群を制覇せよ！"),
     "", "■ACHELONE CORSE", 12, cleared<-3>, 4, cleared<-4>},
    {&Form::cc5_b, &Form::cc5_s, -5, "STELTH CORSE", 3, kThanks, 7, 13,
     TRANSLATABLE(
         "courses",
         "◇全ステージにステルスブロックが散りばめられた難解コース！見えない敵を心眼で打て！！！"),
     "", "■STELTH CORSE", 13, cleared<-4>, 5, cleared<-5>},
    {&Form::cc6_b, &Form::cc6_s, -6, "HELL CORSE", 4, kThanks, 9, 14,
     TRANSLATABLE(
         "courses",
         "◇ネリス・ザ・ダーク氏、トッパ！！！氏、DJ "
         "PIKORA氏の三人が手掛けた地獄のコース。絶望的な難しさのステージ群を全滅させてみせよ！！"),
     "", "■HELL CORSE", 14, hellOffered, 6, cleared<-6>},
    {&Form::ccc1_b, &Form::ccc1_s, -10, "FULL COMBO CORSE", 5, kChallenge, 2, 15,
     TRANSLATABLE("courses", "◇BOUNS TRACK 1,フルコンボを狙え！フルコンボのために生まれたコース。"),
     "", "■FULL COMBO CORSE", 15, cleared<7>, 7, cleared<-10>},
    {&Form::ccc2_b, &Form::ccc2_s, -11, "TIME ATTACK CORSE", 6, kChallenge, 7, 16,
     TRANSLATABLE(
         "courses",
         "◇BOUNS TRACK 2,一秒が命取りになるタイムアタックコース。時間内にクリアできるか！？"),
     "", "■TIME ATTACK CORSE", 16, cleared<-10>, 8, cleared<-11>},
    {&Form::ccc3_b, &Form::ccc3_s, -12, "CONTOROLL CORSE", 7, kChallenge, 5, 17,
     TRANSLATABLE(
         "courses",
         "◇BOUNS TRACK 3,君のコントロールが全てを握る。ただ打ち返すだけではクリア不可能、制覇せよ！"
         "！"),
     "", "■CONTOROLL CORSE", 17, cleared<-11>, 9, cleared<-12>},
}};

// A linear search is enough for eighteen rows. The pointer leads into the constant table, so
// callers can keep it and must not free it.
const Course* courseByNumber(std::int32_t number) {
    for (const Course& course : kCourses) {
        if (course.number == number) return &course;
    }
    return nullptr;
}

bool courseCleared(const GameState& s, std::int32_t number) {
    const Course* course = courseByNumber(number);
    // This must come before the row is used below. It also means that a test built on a number
    // without a row stays false, and what it guards stays closed.
    if (!course) return false;
    const std::int32_t kept = s.my_data[course->clear_entry];
    // Entry 0 works as a high-water mark: with 5 kept, courses 1 to 5 count as cleared and 6 does
    // not. A flag must be exactly 1, so a stray 2 reads as not cleared.
    return course->clear_entry == kMainCourses ? kept >= number : kept == 1;
}

void recordCourseClear(GameState& s, std::int32_t number) {
    const Course* course = courseByNumber(number);
    if (!course) return;
    // A reference, so the assignments below change the progress values themselves.
    std::int32_t& kept = s.my_data[course->clear_entry];
    if (course->clear_entry != kMainCourses) {
        // Overwrites whatever the flag held, since courseCleared accepts no other value.
        kept = 1;
    } else if (number > kept) {
        // Reached just for a higher number. If replaying course 3 lowered a stored 5 to 3, courses
        // 4 and 5 would no longer count as cleared, and courses 5 and 6 would close again.
        kept = number;
    }
}

// The position in the record is not the course number: order 9 finds course -1, while course 9
// stands last at order 18.
const Course* courseByRecordOrder(int order) {
    for (const Course& course : kCourses) {
        if (course.record_order == order) return &course;
    }
    return nullptr;
}
