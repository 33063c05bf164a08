<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>EditorWindow</name>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Margin cells</source>
        <translation>Margin cells</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>Blocks</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Checks</translation>
    </message>
    <message>
        <source>Replay of seed %1: Esc returns to editing</source>
        <translation>Replay of seed %1: Esc returns to editing</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>&amp;Copy selection</translation>
    </message>
    <message>
        <source>&amp;Paste at selection</source>
        <translation>&amp;Paste at selection</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>Mirror left–right</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>Mirror top–bottom</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <translation>%1 ×</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>&amp;Test play</source>
        <translation>&amp;Test play</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Verify with the autopilot</source>
        <translation>&amp;Verify with the autopilot</translation>
    </message>
    <message>
        <source>&amp;Cancel verify</source>
        <translation>&amp;Cancel verify</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>no findings</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Not saved: %1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>No scratch folder for the map: %1</source>
        <translation>No scratch folder for the map: %1</translation>
    </message>
    <message>
        <source>No copy of the map for the proof: %1</source>
        <translation>No copy of the map for the proof: %1</translation>
    </message>
    <message>
        <source>ZELVON EDITOR</source>
        <translation>ZELVON EDITOR</translation>
    </message>
    <message>
        <source>Save the changes before opening another file?</source>
        <translation>Save the changes before opening another file?</translation>
    </message>
    <message>
        <source>Open stages</source>
        <translation>Open stages</translation>
    </message>
    <message>
        <source>Stage files (*.stages *.dat)</source>
        <translation>Stage files (*.stages *.dat)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>&amp;New course</source>
        <translation>&amp;New course</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Play in the game</source>
        <translation>&amp;Play in the game</translation>
    </message>
    <message>
        <source>New course: saved into %1, where the game finds it</source>
        <translation>New course: saved into %1, where the game finds it</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Courses (*.stages)</source>
        <translation>Courses (*.stages)</translation>
    </message>
    <message>
        <source>Map files (*.dat)</source>
        <translation>Map files (*.dat)</translation>
    </message>
    <message>
        <source>The game plays whole courses: save the stage into a course first.</source>
        <translation>The game plays whole courses: save the stage into a course first.</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>The game could not be started: %1</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Shift left</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Shift right</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Shift up</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Shift down</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>The file has mistakes. Everything in it is kept: a save writes back unchanged every stage you leave as it is, and a cell that could not be read keeps its text until you draw over it. Such cells stand empty, outlined in the field and listed under Checks; a stage marked ⚠ has mistakes.</source>
        <translation>The file has mistakes. Everything in it is kept: a save writes back unchanged every stage you leave as it is, and a cell that could not be read keeps its text until you draw over it. Such cells stand empty, outlined in the field and listed under Checks; a stage marked ⚠ has mistakes.</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Stages %1 have nothing to break: each is cleared the moment it starts, with the time bonus.</source>
        <translation>Stages %1 have nothing to break: each is cleared the moment it starts, with the time bonus.</translation>
    </message>
    <message>
        <source>Stage %1 holds what could not be read, and the game would refuse the course: mend what Checks lists first.</source>
        <translation>Stage %1 holds what could not be read, and the game would refuse the course: mend what Checks lists first.</translation>
    </message>
    <message>
        <source>Play anyway?</source>
        <translation>Play anyway?</translation>
    </message>
    <message>
        <source>The game plays %1 again</source>
        <translation>The game plays %1 again</translation>
    </message>
    <message>
        <source>The game plays %1</source>
        <translation>The game plays %1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Making stages</source>
        <translation>&amp;Making stages</translation>
    </message>
    <message>
        <source>Making stages</source>
        <translation>Making stages</translation>
    </message>
    <message>
        <source>&amp;About ZELVON EDITOR</source>
        <translation>&amp;About ZELVON EDITOR</translation>
    </message>
    <message>
        <source>About ZELVON EDITOR</source>
        <translation>About ZELVON EDITOR</translation>
    </message>
    <message>
        <source>Draw with the left button in the block chosen under Blocks, and empty cells with the right one. The tools: P paint, R rectangle, L line, F fill, S select; copy and paste the selection, mirror and shift in the Edit menu. The cells outside the field are in the Margin cells tab.

A course holds ten stages: add, duplicate and move them under Stages, and give each a title and an author. Checks lists, as you draw, what would keep a stage from being played or cleared; a block nothing can reach is outlined in red.

F5 test-plays the stage with the game&apos;s engine (Esc returns). F6 lets the autopilot play it under five seeds and shows how each went. F9 saves the course and plays it in the game.

Save (Ctrl+S) writes the course as it would be written by hand; a stage you did not change stays byte for byte. The game offers every course in your course folder under &gt;&gt;MY COURSES; to share a course, send its file.</source>
        <translation>Draw with the left button in the block chosen under Blocks, and empty cells with the right one. The tools: P paint, R rectangle, L line, F fill, S select; copy and paste the selection, mirror and shift in the Edit menu. The cells outside the field are in the Margin cells tab.

A course holds ten stages: add, duplicate and move them under Stages, and give each a title and an author. Checks lists, as you draw, what would keep a stage from being played or cleared; a block nothing can reach is outlined in red.

F5 test-plays the stage with the game&apos;s engine (Esc returns). F6 lets the autopilot play it under five seeds and shows how each went. F9 saves the course and plays it in the game.

Save (Ctrl+S) writes the course as it would be written by hand; a stage you did not change stays byte for byte. The game offers every course in your course folder under &gt;&gt;MY COURSES; to share a course, send its file.</translation>
    </message>
    <message>
        <source>Test play: the mouse or ← → (A D) steers; left click or W launches, left click or X explodes, right click or Z mirrors; Esc returns to editing</source>
        <translation>Test play: the mouse or ← → (A D) steers; left click or W launches, left click or X explodes, right click or Z mirrors; Esc returns to editing</translation>
    </message>
</context>
<context>
    <name>FieldWidget</name>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>Click the field or press P to play on</source>
        <translation>Click the field or press P to play on</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Erase all progress and high scores, and turn the music off? This cannot be undone.</source>
        <translation>Erase all progress and high scores, and turn the music off? This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>VerifyPanel</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>Watch replay</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>outcome</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>time (s)</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>playing…</translation>
    </message>
    <message>
        <source>cancelled after %1 of %2 seeds</source>
        <translation>cancelled after %1 of %2 seeds</translation>
    </message>
    <message>
        <source>cleared in %1 of %2 seeds</source>
        <translation>cleared in %1 of %2 seeds</translation>
    </message>
    <message>
        <source>; median clear time %1 s, median score %2</source>
        <translation>; median clear time %1 s, median score %2</translation>
    </message>
    <message>
        <source> — the course has %1★</source>
        <translation> — the course has %1★</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>gameover</source>
        <translation>gameover</translation>
    </message>
    <message>
        <source>timeover</source>
        <translation>timeover</translation>
    </message>
    <message>
        <source>running</source>
        <translation>running</translation>
    </message>
    <message>
        <source>; the modelled people clear it in %1 % of %2 runs, losing %3 balls a run</source>
        <translation>; the modelled people clear it in %1 % of %2 runs, losing %3 balls a run</translation>
    </message>
</context>
<context>
    <name>block-codes</name>
    <message>
        <source>.. empty
nothing here</source>
        <translation>.. empty
nothing here</translation>
    </message>
    <message>
        <source>plain white</source>
        <translation>plain white</translation>
    </message>
    <message>
        <source>removed, 1 pt</source>
        <translation>removed, 1 pt</translation>
    </message>
    <message>
        <source>yellow, 2 hits</source>
        <translation>yellow, 2 hits</translation>
    </message>
    <message>
        <source>becomes 01, 1 pt</source>
        <translation>becomes 01, 1 pt</translation>
    </message>
    <message>
        <source>yellow, 3 hits</source>
        <translation>yellow, 3 hits</translation>
    </message>
    <message>
        <source>becomes 02, 2 pt</source>
        <translation>becomes 02, 2 pt</translation>
    </message>
    <message>
        <source>yellow, 4 hits</source>
        <translation>yellow, 4 hits</translation>
    </message>
    <message>
        <source>becomes 03, 3 pt</source>
        <translation>becomes 03, 3 pt</translation>
    </message>
    <message>
        <source>yellow, 5 hits</source>
        <translation>yellow, 5 hits</translation>
    </message>
    <message>
        <source>becomes 04, 4 pt</source>
        <translation>becomes 04, 4 pt</translation>
    </message>
    <message>
        <source>yellow, 6 hits</source>
        <translation>yellow, 6 hits</translation>
    </message>
    <message>
        <source>becomes 05, 5 pt</source>
        <translation>becomes 05, 5 pt</translation>
    </message>
    <message>
        <source>yellow, 7 hits</source>
        <translation>yellow, 7 hits</translation>
    </message>
    <message>
        <source>becomes 06, 6 pt</source>
        <translation>becomes 06, 6 pt</translation>
    </message>
    <message>
        <source>yellow, 8 hits</source>
        <translation>yellow, 8 hits</translation>
    </message>
    <message>
        <source>becomes 07, 7 pt</source>
        <translation>becomes 07, 7 pt</translation>
    </message>
    <message>
        <source>green, 9 hits</source>
        <translation>green, 9 hits</translation>
    </message>
    <message>
        <source>becomes 08, 8 pt</source>
        <translation>becomes 08, 8 pt</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>bomb</translation>
    </message>
    <message>
        <source>clears the 8 cells around it</source>
        <translation>clears the 8 cells around it</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>SLOW</translation>
    </message>
    <message>
        <source>slows the ball for a while</source>
        <translation>slows the ball for a while</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>white circle</translation>
    </message>
    <message>
        <source>clears the whole field</source>
        <translation>clears the whole field</translation>
    </message>
    <message>
        <source>grey, indestructible</source>
        <translation>grey, indestructible</translation>
    </message>
    <message>
        <source>nothing; does not count for the clear</source>
        <translation>nothing; does not count for the clear</translation>
    </message>
    <message>
        <source>SUPER</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>clears the 5 × 5 square around it, less the corners</source>
        <translation>clears the 5 × 5 square around it, less the corners</translation>
    </message>
    <message>
        <source>row block</source>
        <translation>row block</translation>
    </message>
    <message>
        <source>clears its whole row</source>
        <translation>clears its whole row</translation>
    </message>
    <message>
        <source>&quot; 時×&quot;</source>
        <translation>&quot; T-10&quot;</translation>
    </message>
    <message>
        <source>TIME −10</source>
        <translation>TIME −10</translation>
    </message>
    <message>
        <source>&quot; LIFE&quot;</source>
        <translation>&quot; LIFE&quot;</translation>
    </message>
    <message>
        <source>Hp +1</source>
        <translation>Hp +1</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>4 pt</source>
        <translation>4 pt</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
    <message>
        <source>fills its empty neighbours with pink 22 blocks</source>
        <translation>fills its empty neighbours with pink 22 blocks</translation>
    </message>
    <message>
        <source>&quot;  毒&quot; poison</source>
        <translation>&quot; Hp-1&quot; poison</translation>
    </message>
    <message>
        <source>Hp −1</source>
        <translation>Hp −1</translation>
    </message>
    <message>
        <source>SMALL</source>
        <translation>SMALL</translation>
    </message>
    <message>
        <source>short bar for a while</source>
        <translation>short bar for a while</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>2 pt</source>
        <translation>2 pt</translation>
    </message>
    <message>
        <source>LONG</source>
        <translation>LONG</translation>
    </message>
    <message>
        <source>long bar for a while</source>
        <translation>long bar for a while</translation>
    </message>
    <message>
        <source>&quot; 時◎&quot;</source>
        <translation>&quot; T+10&quot;</translation>
    </message>
    <message>
        <source>TIME +10</source>
        <translation>TIME +10</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>salmon</translation>
    </message>
    <message>
        <source>3 pt</source>
        <translation>3 pt</translation>
    </message>
    <message>
        <source>hardens</source>
        <translation>hardens</translation>
    </message>
    <message>
        <source>5 pt, then becomes an indestructible 13</source>
        <translation>5 pt, then becomes an indestructible 13</translation>
    </message>
    <message>
        <source>&quot;  EX&quot;</source>
        <translation>&quot;  EX&quot;</translation>
    </message>
    <message>
        <source>30 pt</source>
        <translation>30 pt</translation>
    </message>
    <message>
        <source>&quot; EX+&quot;</source>
        <translation>&quot; EX+&quot;</translation>
    </message>
    <message>
        <source>50 pt</source>
        <translation>50 pt</translation>
    </message>
    <message>
        <source>stealth</source>
        <translation>stealth</translation>
    </message>
    <message>
        <source>drawn black: invisible on the black field, 5 pt</source>
        <translation>drawn black: invisible on the black field, 5 pt</translation>
    </message>
    <message>
        <source>&quot;  *&quot; fuse</source>
        <translation>&quot;  *&quot; fuse</translation>
    </message>
    <message>
        <source>burns through all connected 30s, 2 pt × a rising combo per cell</source>
        <translation>burns through all connected 30s, 2 pt × a rising combo per cell</translation>
    </message>
    <message>
        <source>spreader</source>
        <translation>spreader</translation>
    </message>
    <message>
        <source>spreads at random while a ball is in play, sometimes as a 10 or 14</source>
        <translation>spreads at random while a ball is in play, sometimes as a 10 or 14</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavender</translation>
    </message>
    <message>
        <source>1 pt</source>
        <translation>1 pt</translation>
    </message>
</context>
<context>
    <name>blocks</name>
    <message>
        <source> 時×</source>
        <translation> T-10</translation>
    </message>
    <message>
        <source>  毒</source>
        <translation> Hp-1</translation>
    </message>
    <message>
        <source> 時◎</source>
        <translation> T+10</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>◇一番最初のコースであり、最も簡単なコース。高得点を狙う秘訣は、残りタイムによるタイムボーナスだろうか。</source>
        <translation>◇The very first course, and the easiest. The secret of a high score? Perhaps the time bonus for the TIME you have left.</translation>
    </message>
    <message>
        <source>◇前作までのコースより選り抜きのステージで構成し、アレンジを加えた比較的簡単なコース。右クリックによる軌道変化でコンボを繋ぐきっかけを作ることも大事だ！</source>
        <translation>◇Picked stages from the earlier games, rearranged: a fairly easy course. Mirror the ball with a right click to keep a combo going!</translation>
    </message>
    <message>
        <source>◇ファンの手で作られた多種多様な要素を含むコース。時間配分をうまく考えてクリアせよ！！</source>
        <translation>◇A course full of ideas, made by the fans. Spend your time wisely and clear it!!</translation>
    </message>
    <message>
        <source>◇小惑星のごとく、はたまた宇宙塵のごとく。いたるところに散らばるブロック達を破壊せよ！中級クラスのコースだ！！</source>
        <translation>◇Like asteroids, like space dust: blocks scattered everywhere. Destroy them! A course for the intermediate!!</translation>
    </message>
    <message>
        <source>◇前作で隠しコースだったPIKORAコース。DJ PIKORAにより、かわいいデザインのステージで構成されたコースだが、ステルスブロックのあるステージが点在。油断禁物だ！</source>
        <translation>◇The hidden course of the last game, by DJ PIKORA: cute stages, but some hide stealth blocks. Stay alert!</translation>
    </message>
    <message>
        <source>◇全ステージ、ネリス・ザ・ダーク氏により製作されたさまざまなアイデアに富んだ上級レベルコース。制覇せよ！！</source>
        <translation>◇Every stage made by NERIS THE DARK, rich in ideas: an advanced course. Conquer it!!</translation>
    </message>
    <message>
        <source>◇最難にして最上、許すことのない難しさ、トッパ！！！氏により製作されたその容赦ない幻のステージ群を見事クリアせよ！！</source>
        <translation>◇The hardest and the highest, without mercy: the phantom stages of TOPPA!!!. Clear them all!!</translation>
    </message>
    <message>
        <source>◇それは僕達の未来...</source>
        <translation>◇It is our future...</translation>
    </message>
    <message>
        <source>◇神か悪魔か、そこは最果ての地、最期の聖域ロストメモリー。それは悪魔が持ち得た小さな正義の物語</source>
        <translation>◇God or devil? The land at the end of all, the last sanctuary LOST MEMORY: the tale of a devil&apos;s small justice.</translation>
    </message>
    <message>
        <source>◇ＺＥＬＶＯＮ ＢＬＯＣＫ ６ ＵＮＤＥＲ ＷＯＲＬＤ、ここに幕開けし。</source>
        <translation>◇ZELVON BLOCK 6 UNDER WORLD: the curtain rises here.</translation>
    </message>
    <message>
        <source>◇パルー・レスカをテーマとした特殊コースだ☆各ステージの意味を全て理解せよ！</source>
        <translation>◇A special course on the theme of PALU RESKA☆ Understand what every stage means!</translation>
    </message>
    <message>
        <source>◇ねりす・ざ・ダーク氏によるＳＦコース。ねりすワールドを堪能せよ！</source>
        <translation>◇A science-fiction course by NERIS THE DARK. Enjoy the world of NERIS!</translation>
    </message>
    <message>
        <source>◇アケローンストーリーにまつわるステージ構成、難解なステージ群を制覇せよ！</source>
        <translation>◇Stages from the ACHELONE story: puzzling ones. Conquer them!</translation>
    </message>
    <message>
        <source>◇全ステージにステルスブロックが散りばめられた難解コース！見えない敵を心眼で打て！！！</source>
        <translation>◇Stealth blocks on every stage: a tricky course! Strike the unseen enemy with your mind&apos;s eye!!!</translation>
    </message>
    <message>
        <source>◇ネリス・ザ・ダーク氏、トッパ！！！氏、DJ PIKORA氏の三人が手掛けた地獄のコース。絶望的な難しさのステージ群を全滅させてみせよ！！</source>
        <translation>◇A course from hell by NERIS THE DARK, TOPPA!!! and DJ PIKORA. Wipe out its desperately hard stages!!</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 1,フルコンボを狙え！フルコンボのために生まれたコース。</source>
        <translation>◇BOUNS TRACK 1, go for the full combo! A course born for the full combo.</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 2,一秒が命取りになるタイムアタックコース。時間内にクリアできるか！？</source>
        <translation>◇BOUNS TRACK 2, a time attack where one second is fatal. Can you clear it in time!?</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 3,君のコントロールが全てを握る。ただ打ち返すだけではクリア不可能、制覇せよ！！</source>
        <translation>◇BOUNS TRACK 3, your control decides all. Just hitting the ball back will not clear it. Conquer it!!</translation>
    </message>
</context>
<context>
    <name>credits</name>
    <message>
        <source>最初のブロックを描いたのは、まだ誰もいない部室の片隅だった。六作目になっても、ボールが最後の一個を砕く瞬間の音を聞くたびに、あの日と同じように胸が鳴る。遊んでくれた皆さん、ステージを送ってくれた皆さん、本当にありがとう。&#x3000;ZELVON TEAM</source>
        <translation>The first block was drawn in a corner of the club room before anyone else came in. Six games later, every time the ball breaks the last block my heart still beats as it did that day. To everyone who played and everyone who sent stages: thank you.  ZELVON TEAM</translation>
    </message>
    <message>
        <source>■ZELVON BLOCK 6</source>
        <translation>■ZELVON BLOCK 6</translation>
    </message>
    <message>
        <source>  ～All or ZERO～</source>
        <translation>  ~All or ZERO~</translation>
    </message>
    <message>
        <source>企画・プログラム・グラフィック</source>
        <translation>Design, program, graphics</translation>
    </message>
    <message>
        <source>  ZELVON TEAM (2026年 冬)</source>
        <translation>  ZELVON TEAM (winter 2026)</translation>
    </message>
    <message>
        <source>ステージ制作</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>  ネリス・ザ・ダーク</source>
        <translation>  NERIS THE DARK</translation>
    </message>
    <message>
        <source>  トッパ！！！</source>
        <translation>  TOPPA!!!</translation>
    </message>
    <message>
        <source>  ねりす・ざ・ダーク と ファンの皆さん</source>
        <translation>  NERIS THE DARK and the fans</translation>
    </message>
    <message>
        <source>音楽  ZELVON TEAM</source>
        <translation>Music  ZELVON TEAM</translation>
    </message>
    <message>
        <source>テストプレイ  ZELVON 部員一同</source>
        <translation>Test play  all ZELVON club members</translation>
    </message>
    <message>
        <source>ご意見・ご感想はこちらまで</source>
        <translation>Comments and thoughts to</translation>
    </message>
</context>
<context>
    <name>edits</name>
    <message>
        <source>margin cell</source>
        <translation>margin cell</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>author</source>
        <translation>author</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>paste</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>mirror</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>paint</source>
        <translation>paint</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>rectangle</translation>
    </message>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>select</source>
        <translation>select</translation>
    </message>
    <message>
        <source>new stage</source>
        <translation>new stage</translation>
    </message>
    <message>
        <source>duplicate stage</source>
        <translation>duplicate stage</translation>
    </message>
    <message>
        <source>move stage</source>
        <translation>move stage</translation>
    </message>
    <message>
        <source>%1: a course is saved as NAME.stages</source>
        <translation>%1: a course is saved as NAME.stages</translation>
    </message>
    <message>
        <source>%1: a map file cannot be saved as a course</source>
        <translation>%1: a map file cannot be saved as a course</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>%1.qm: the catalogue cannot be read in %2</source>
        <translation>%1.qm: the catalogue cannot be read in %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>These courses cannot be played:</source>
        <translation>These courses cannot be played:</translation>
    </message>
    <message>
        <source>--lang takes ja or en, not &quot;%1&quot;</source>
        <translation>--lang takes ja or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>Usage: zelvon-editor [FILE]
The stage editor of zelvon-block: draws, test-plays and proves the stages of a course
source (FILE.stages, ten stages) or of one map file (map&lt;course&gt;-&lt;stage&gt;.dat; a map file
that does not exist yet starts as a new stage). Without FILE, a new course in the player&apos;s
course folder, where the game offers it under &gt;&gt;MY COURSES. File &gt; Play in the game (F9)
saves the course and starts the game on it. Test play and the proof never write the
player&apos;s records.

  --lang ja|en  speak Japanese or English, whatever the locale says
  --help        show this and exit
  --version     show the version and the licence and exit
</source>
        <translation>Usage: zelvon-editor [FILE]
The stage editor of zelvon-block: draws, test-plays and proves the stages of a course
source (FILE.stages, ten stages) or of one map file (map&lt;course&gt;-&lt;stage&gt;.dat; a map file
that does not exist yet starts as a new stage). Without FILE, a new course in the player&apos;s
course folder, where the game offers it under &gt;&gt;MY COURSES. File &gt; Play in the game (F9)
saves the course and starts the game on it. Test play and the proof never write the
player&apos;s records.

  --lang ja|en  speak Japanese or English, whatever the locale says
  --help        show this and exit
  --version     show the version and the licence and exit
</translation>
    </message>
    <message>
        <source>usage: zelvon-editor [FILE]   (a course source FILE.stages or a map file)
       zelvon-editor --help
</source>
        <translation>usage: zelvon-editor [FILE]   (a course source FILE.stages or a map file)
       zelvon-editor --help
</translation>
    </message>
    <message>
        <source>%1 needs a course file</source>
        <translation>%1 needs a course file</translation>
    </message>
    <message>
        <source>Usage: zelvon-block [--play FILE.stages] [FILE.stages...]
The block-breaking game. Steer the bar with the mouse and break every block.
Keys: Left/Right or A/D steer, W or Up launches, X explodes, Z mirrors, Esc, P or Pause
pauses. A pad: the left stick or the cross steers, A launches, X explodes, B mirrors, START
pauses.

A FILE.stages given here is offered on the selection screen under &gt;&gt;MY COURSES, beside
the courses in the player&apos;s course folder ($XDG_DATA_HOME/zelvon-block/courses, or the
game folder&apos;s courses/ for a game run from its folder). Make one with zelvon-editor.

  --play FILE   start with FILE.stages chosen, START ready; the editor&apos;s &quot;Play in the
                game&quot; starts the game so, and hands later courses to the same game
  --lang ja|en  speak Japanese or English, whatever the locale says
  --help        show this and exit
  --version     show the version and the licence and exit
</source>
        <translation>Usage: zelvon-block [--play FILE.stages] [FILE.stages...]
The block-breaking game. Steer the bar with the mouse and break every block.
Keys: Left/Right or A/D steer, W or Up launches, X explodes, Z mirrors, Esc, P or Pause
pauses. A pad: the left stick or the cross steers, A launches, X explodes, B mirrors, START
pauses.

A FILE.stages given here is offered on the selection screen under &gt;&gt;MY COURSES, beside
the courses in the player&apos;s course folder ($XDG_DATA_HOME/zelvon-block/courses, or the
game folder&apos;s courses/ for a game run from its folder). Make one with zelvon-editor.

  --play FILE   start with FILE.stages chosen, START ready; the editor&apos;s &quot;Play in the
                game&quot; starts the game so, and hands later courses to the same game
  --lang ja|en  speak Japanese or English, whatever the locale says
  --help        show this and exit
  --version     show the version and the licence and exit
</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>the music library %1 is missing: install libfluidsynth3</source>
        <translation>the music library %1 is missing: install libfluidsynth3</translation>
    </message>
    <message>
        <source>no music file is open</source>
        <translation>no music file is open</translation>
    </message>
    <message>
        <source>it is truncated</source>
        <translation>it is truncated</translation>
    </message>
    <message>
        <source>it holds a malformed length</source>
        <translation>it holds a malformed length</translation>
    </message>
    <message>
        <source>%1: the music file cannot be played: %2</source>
        <translation>%1: the music file cannot be played: %2</translation>
    </message>
    <message>
        <source>a message has no status byte</source>
        <translation>a message has no status byte</translation>
    </message>
    <message>
        <source>it sets a tempo of zero</source>
        <translation>it sets a tempo of zero</translation>
    </message>
    <message>
        <source>it holds a system message where none may stand</source>
        <translation>it holds a system message where none may stand</translation>
    </message>
    <message>
        <source>a track has no end mark</source>
        <translation>a track has no end mark</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>it is not a Standard MIDI File</source>
        <translation>it is not a Standard MIDI File</translation>
    </message>
    <message>
        <source>its header is too short</source>
        <translation>its header is too short</translation>
    </message>
    <message>
        <source>only formats 0 and 1 are played</source>
        <translation>only formats 0 and 1 are played</translation>
    </message>
    <message>
        <source>it holds no track</source>
        <translation>it holds no track</translation>
    </message>
    <message>
        <source>only metrical time is played</source>
        <translation>only metrical time is played</translation>
    </message>
    <message>
        <source>no General MIDI SoundFont found: install timgm6mb-soundfont</source>
        <translation>no General MIDI SoundFont found: install timgm6mb-soundfont</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>Cannot load the SoundFont &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the stage map is missing</source>
        <translation>the stage map is missing</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>the picture is missing</translation>
    </message>
    <message>
        <source>the music file is missing</source>
        <translation>the music file is missing</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>this is a folder where a file should be</source>
        <translation>this is a folder where a file should be</translation>
    </message>
    <message>
        <source>a part of its folder is a file, not a folder</source>
        <translation>a part of its folder is a file, not a folder</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>its folder does not exist</translation>
    </message>
    <message>
        <source>the game is not allowed to use this file (permission denied)</source>
        <translation>the game is not allowed to use this file (permission denied)</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>its link points in a circle</source>
        <translation>its link points in a circle</translation>
    </message>
    <message>
        <source>this is no ordinary file</source>
        <translation>this is no ordinary file</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>the file is larger than %1 KB</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 is not a whole number</translation>
    </message>
    <message>
        <source>%1 is not a whole number: %2</source>
        <translation>%1 is not a whole number: %2</translation>
    </message>
    <message>
        <source>its size is larger than the game can show</source>
        <translation>its size is larger than the game can show</translation>
    </message>
    <message>
        <source>its colours cannot be shown as RGB</source>
        <translation>its colours cannot be shown as RGB</translation>
    </message>
    <message>
        <source>%1: the picture cannot be read: %2</source>
        <translation>%1: the picture cannot be read: %2</translation>
    </message>
    <message>
        <source>the list</source>
        <translation>the list</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1: the file is empty</translation>
    </message>
    <message>
        <source>%1: the file ends after line %2</source>
        <translation>%1: the file ends after line %2</translation>
    </message>
    <message>
        <source>; %1 lines are needed</source>
        <translation>; %1 lines are needed</translation>
    </message>
    <message>
        <source>%1: there is no line %2</source>
        <translation>%1: there is no line %2</translation>
    </message>
    <message>
        <source>cannot write line %1 of a list of %2 lines</source>
        <translation>cannot write line %1 of a list of %2 lines</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>%1 holds damaged bytes, not a whole number</source>
        <translation>%1 holds damaged bytes, not a whole number</translation>
    </message>
    <message>
        <source>%1 is blank; a whole number is needed</source>
        <translation>%1 is blank; a whole number is needed</translation>
    </message>
    <message>
        <source>cannot find your home folder to keep your records in: set HOME</source>
        <translation>cannot find your home folder to keep your records in: set HOME</translation>
    </message>
    <message>
        <source>%1: cannot be saved: %2</source>
        <translation>%1: cannot be saved: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>the game may not write in its folder</source>
        <translation>the game may not write in its folder</translation>
    </message>
    <message>
        <source>%1: the course has no stage %2</source>
        <translation>%1: the course has no stage %2</translation>
    </message>
    <message>
        <source>%1, stage %2</source>
        <translation>%1, stage %2</translation>
    </message>
    <message>
        <source>cannot convert text from %1 to %2</source>
        <translation>cannot convert text from %1 to %2</translation>
    </message>
    <message>
        <source>cannot make a timer: %1</source>
        <translation>cannot make a timer: %1</translation>
    </message>
    <message>
        <source>the music library %1 lacks %2</source>
        <translation>the music library %1 lacks %2</translation>
    </message>
    <message>
        <source>no sound device: the game plays silently</source>
        <translation>no sound device: the game plays silently</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; in Shift-JIS: Shift-JIS has no code for &quot;%2&quot; in column %3</source>
        <translation>cannot write &quot;%1&quot; in Shift-JIS: Shift-JIS has no code for &quot;%2&quot; in column %3</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read; it starts again with the defaults</source>
        <translation>the settings file %1 cannot be read; it starts again with the defaults</translation>
    </message>
    <message>
        <source>the settings cannot be saved in %1</source>
        <translation>the settings cannot be saved in %1</translation>
    </message>
    <message>
        <source>sound effects are off: no audio device (%1)</source>
        <translation>sound effects are off: no audio device (%1)</translation>
    </message>
    <message>
        <source>the sound effect %1 cannot be played (%2)</source>
        <translation>the sound effect %1 cannot be played (%2)</translation>
    </message>
    <message>
        <source>sound effects are off: the sound server went away</source>
        <translation>sound effects are off: the sound server went away</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not one of the game&apos;s own</source>
        <translation>the picture &quot;%1&quot; is not one of the game&apos;s own</translation>
    </message>
</context>
<context>
    <name>new-stage</name>
    <message>
        <source>新しいステージ</source>
        <translation>New stage</translation>
    </message>
    <message>
        <source>名無し</source>
        <translation>Nobody</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;; the game&apos;s stages,
music and pictures CC-BY-SA-4.0. This is free software: you are free to change
and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;; the game&apos;s stages,
music and pictures CC-BY-SA-4.0. This is free software: you are free to change
and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>%1 is no record of this game: a records folder holds dat/my.dat, 成績.txt, course-records/ and courses/</source>
        <translation>%1 is no record of this game: a records folder holds dat/my.dat, 成績.txt, course-records/ and courses/</translation>
    </message>
    <message>
        <source>No records were found to load</source>
        <translation>No records were found to load</translation>
    </message>
    <message>
        <source>%1 holds bytes that are no text: it is no record of this game</source>
        <translation>%1 holds bytes that are no text: it is no record of this game</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>ランクはスコアで決まる：G</source>
        <translation>The rank follows the score: G</translation>
    </message>
    <message>
        <source>、%1（%2点を超えたとき）</source>
        <translation>, %1 above %2</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>SPEED：SLOWで遅くなったボールが元の速さに戻るまでの残り時間</source>
        <translation>SPEED: how long the ball stays slowed down by a SLOW item</translation>
    </message>
    <message>
        <source>BAR：SMALLやLONGで変わったバーが元の長さに戻るまでの残り時間</source>
        <translation>BAR: how long the bar keeps the size a SMALL or LONG item gave it</translation>
    </message>
    <message>
        <source>１０面目へは、ボールを一度も落とさずに９面目までクリアすると進める（落としていても１０回に１回は進める）。</source>
        <translation>The tenth stage: clear the first nine without losing a ball (having lost one, you go on one time in ten).</translation>
    </message>
    <message>
        <source>MY：残りのボール。落とすか爆破すると１個減り、０でゲームオーバー。NEXTで１個増える。</source>
        <translation>MY: the balls left. Losing one or exploding it takes one away, and at 0 the game is over; NEXT gives one more.</translation>
    </message>
    <message>
        <source>COMBO：ブロックの得点に掛かる倍率。ボールがブロックに当たるたびに１増え、バーに触れると１に戻る。</source>
        <translation>COMBO: what a block&apos;s points are multiplied by. It grows by 1 each time the ball hits a block and goes back to 1 when the ball touches the bar.</translation>
    </message>
    <message>
        <source>選んだコースの最高得点。</source>
        <translation>The best score of the chosen course.</translation>
    </message>
    <message>
        <source>MUSIC ONのときクリックで音楽を止め、MUSIC OFFのときクリックで鳴らす。</source>
        <translation>MUSIC ON: click to turn the music off. MUSIC OFF: click to turn it on.</translation>
    </message>
    <message>
        <source>左クリック：ボールを発射する。プレイ中の左クリックはボールを爆破し、周りのブロックを消す（ボールを１個失う）。
右クリック：ボールの左右の向きを逆にする（TIME－５）。
TIMEが０になる前に壊せるブロックをすべて壊せばステージクリア。Comboが続くほど得点が増える。
コースの１０面目に進めるのは、ボールを一度も落とさずに９面目までクリアしたときだけ（落としていても１０回に１回は進める）。爆破したボールは落としたうちに入らない。
キー：←→かＡＤでバーを動かす（押し続けると速くなる）。Ｗか↑で発射、Ｘで爆破、Ｚで左右反転、Esc・Ｐ・Pauseで一時停止。
パッド：左スティック（傾けるほど速い）か十字キーでバーを動かす。Ａで発射、Ｘで爆破、Ｂで左右反転、STARTで一時停止。</source>
        <translation>Left click: launch the ball. In play, a left click explodes the ball and clears the blocks around it (it costs a ball).
Right click: turn the ball&apos;s left-right travel round (TIME -5).
Break every breakable block before TIME reaches 0 to clear a stage; the longer the Combo, the more every block pays.
The tenth stage of a course is reached only by a run that lost no ball up to the ninth (or, having lost one, one time in ten). An exploded ball does not count as lost.
Keys: ← → or A D move the bar (faster while held); W or ↑ launches, X explodes, Z mirrors; Esc, P or Pause pauses.
A pad: the left stick (the further it tilts, the faster) or the cross moves the bar; A launches, X explodes, B mirrors, START pauses.</translation>
    </message>
</context>
<context>
    <name>selection</name>
    <message>
        <source>ｍｏｒｅ&#x3000;ｃｈａｒｅｎｇｅ</source>
        <translation>ｍｏｒｅ&#x3000;ｃｈａｒｅｎｇｅ</translation>
    </message>
    <message>
        <source>◇同志よ、潜ろう。さらに深く、深く。※HINT:STAGEタイトル表示は、表示中に右クリックを押すと後ろのブロックを確認できる！初めてのステージでは確認を怠るな！</source>
        <translation>◇Comrades, let us dive deeper and deeper. HINT: while the STAGE title shows, hold the right button to see the blocks behind it!</translation>
    </message>
    <message>
        <source>ａｇａｉｎ</source>
        <translation>ａｇａｉｎ</translation>
    </message>
    <message>
        <source>◇みたび見たもう、あの遠く青い空。</source>
        <translation>◇Behold once more that far blue sky.</translation>
    </message>
    <message>
        <source>ＤＯ&#x3000;ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？</source>
        <translation>ＤＯ&#x3000;ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？</translation>
    </message>
    <message>
        <source>◇これをつくった人の情報</source>
        <translation>◇About the people who made this</translation>
    </message>
    <message>
        <source>WHO IS US ????</source>
        <translation>WHO IS US ????</translation>
    </message>
    <message>
        <source>ＹＯＵＲ&#x3000;ＳＣＯＲＥ&#x3000;ＧＲＡＤＥ</source>
        <translation>ＹＯＵＲ&#x3000;ＳＣＯＲＥ&#x3000;ＧＲＡＤＥ</translation>
    </message>
    <message>
        <source>◇ここにはあなたの成績が表示されています。</source>
        <translation>◇Your scores are shown here.</translation>
    </message>
    <message>
        <source>GET THE HI-SCORE !!!!</source>
        <translation>GET THE HI-SCORE !!!!</translation>
    </message>
    <message>
        <source>◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。</source>
        <translation>◆Copy and paste them into the guestbook of our home page.</translation>
    </message>
    <message>
        <source>ＬＥＴ’Ｓ&#x3000;ＭＵＳＩＣ</source>
        <translation>ＬＥＴ’Ｓ&#x3000;ＭＵＳＩＣ</translation>
    </message>
    <message>
        <source>◇音楽図書館です。</source>
        <translation>◇The music library.</translation>
    </message>
    <message>
        <source>SOUND SOUND SOUND</source>
        <translation>SOUND SOUND SOUND</translation>
    </message>
    <message>
        <source>%1面までクリアしている</source>
        <translation>Courses cleared: %1</translation>
    </message>
</context>
<context>
    <name>stage-checks</name>
    <message>
        <source>code %1 is not a block</source>
        <translation>code %1 is not a block</translation>
    </message>
    <message>
        <source>nothing to break</source>
        <translation>nothing to break</translation>
    </message>
    <message>
        <source>can never be cleared</source>
        <translation>can never be cleared</translation>
    </message>
    <message>
        <source>no single hit takes the whole stage (FULL COMBO)</source>
        <translation>no single hit takes the whole stage (FULL COMBO)</translation>
    </message>
    <message>
        <source>the course has %1 stages; it needs exactly %2</source>
        <translation>the course has %1 stages; it needs exactly %2</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>column %1, row %2: %3</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>a NUL</translation>
    </message>
    <message>
        <source>a CR</source>
        <translation>a CR</translation>
    </message>
    <message>
        <source>an LF</source>
        <translation>an LF</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>a control character</translation>
    </message>
    <message>
        <source>title</source>
        <translation>title</translation>
    </message>
    <message>
        <source>author</source>
        <translation>author</translation>
    </message>
    <message>
        <source>course</source>
        <translation>course</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 holds %2 at byte %3; a map line cannot carry it</source>
        <translation>%1 holds %2 at byte %3; a map line cannot carry it</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>stage-readers</name>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 line %2: %3</translation>
    </message>
    <message>
        <source>%1 line %2, stage %3: %4</source>
        <translation>%1 line %2, stage %3: %4</translation>
    </message>
    <message>
        <source>%1 line %2, stage %3, row %4: %5</source>
        <translation>%1 line %2, stage %3, row %4: %5</translation>
    </message>
    <message>
        <source>expected &quot;%1 &lt;text&gt;&quot;</source>
        <translation>expected &quot;%1 &lt;text&gt;&quot;</translation>
    </message>
    <message>
        <source>column %1: cell &quot;%2&quot; is neither &quot;..&quot; nor a two-digit block code</source>
        <translation>column %1: cell &quot;%2&quot; is neither &quot;..&quot; nor a two-digit block code</translation>
    </message>
    <message>
        <source>column %1: unknown block code %2 (codes are 01..32)</source>
        <translation>column %1: unknown block code %2 (codes are 01..32)</translation>
    </message>
    <message>
        <source>the grid needs 20 rows; row %1 is missing</source>
        <translation>the grid needs 20 rows; row %1 is missing</translation>
    </message>
    <message>
        <source>expected 10 cells, found %1</source>
        <translation>expected 10 cells, found %1</translation>
    </message>
    <message>
        <source>the stage has no &quot;end&quot;</source>
        <translation>the stage has no &quot;end&quot;</translation>
    </message>
    <message>
        <source>expected &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot; or &quot;end&quot;, found &quot;%1&quot;</source>
        <translation>expected &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot; or &quot;end&quot;, found &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a margin line is &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot;</source>
        <translation>a margin line is &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot;</translation>
    </message>
    <message>
        <source>margin column, row and code must be numbers</source>
        <translation>margin column, row and code must be numbers</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is outside the map (columns 0..10, rows 0..99)</source>
        <translation>margin cell %1 %2 is outside the map (columns 0..10, rows 0..99)</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is a play cell; put it in the grid</source>
        <translation>margin cell %1 %2 is a play cell; put it in the grid</translation>
    </message>
    <message>
        <source>unknown block code %1 (codes are 1..32)</source>
        <translation>unknown block code %1 (codes are 1..32)</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is given twice</source>
        <translation>margin cell %1 %2 is given twice</translation>
    </message>
    <message>
        <source>%1: not a course source; name it course&lt;N&gt;.stages for one of the courses 1..9, -1..-6, -10..-12</source>
        <translation>%1: not a course source; name it course&lt;N&gt;.stages for one of the courses 1..9, -1..-6, -10..-12</translation>
    </message>
    <message>
        <source>the course has two &quot;course:&quot; lines</source>
        <translation>the course has two &quot;course:&quot; lines</translation>
    </message>
    <message>
        <source>expected &quot;stage %1&quot;, found &quot;%2&quot;</source>
        <translation>expected &quot;stage %1&quot;, found &quot;%2&quot;</translation>
    </message>
    <message>
        <source>stage %1 is given twice</source>
        <translation>stage %1 is given twice</translation>
    </message>
    <message>
        <source>stage %1 is missing (stages go 0..9 in order)</source>
        <translation>stage %1 is missing (stages go 0..9 in order)</translation>
    </message>
    <message>
        <source>a course has stages 0..9 only</source>
        <translation>a course has stages 0..9 only</translation>
    </message>
    <message>
        <source>stage %1 is missing (a course has stages 0..9)</source>
        <translation>stage %1 is missing (a course has stages 0..9)</translation>
    </message>
    <message>
        <source>stage %1: %2</source>
        <translation>stage %1: %2</translation>
    </message>
    <message>
        <source>stage %1, column %2, row %3: %4 is not a block code (codes are 1..32)</source>
        <translation>stage %1, column %2, row %3: %4 is not a block code (codes are 1..32)</translation>
    </message>
    <message>
        <source>%1: %2 lines; a map file has %3</source>
        <translation>%1: %2 lines; a map file has %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>&quot;%1&quot; is not a whole number</translation>
    </message>
    <message>
        <source>bytes that are neither Shift-JIS nor UTF-8 text</source>
        <translation>bytes that are neither Shift-JIS nor UTF-8 text</translation>
    </message>
    <message>
        <source>a map file holds exactly one stage</source>
        <translation>a map file holds exactly one stage</translation>
    </message>
</context>
<context>
    <name>stage-tool</name>
    <message>
        <source>%1: the course has no stage %2</source>
        <translation>%1: the course has no stage %2</translation>
    </message>
    <message>
        <source>%1: name the map file map&lt;course&gt;-&lt;stage&gt;.dat to say which stage it takes</source>
        <translation>%1: name the map file map&lt;course&gt;-&lt;stage&gt;.dat to say which stage it takes</translation>
    </message>
    <message>
        <source>LF line ends; the game reads them, but map files are written with CR LF; convert it to rewrite it</source>
        <translation>LF line ends; the game reads them, but map files are written with CR LF; convert it to rewrite it</translation>
    </message>
    <message>
        <source>not as map files are written (the game reads it); convert it to rewrite it</source>
        <translation>not as map files are written (the game reads it); convert it to rewrite it</translation>
    </message>
    <message>
        <source>--seeds takes a whole number of 1 or more</source>
        <translation>--seeds takes a whole number of 1 or more</translation>
    </message>
    <message>
        <source>%1: stage %2, %3</source>
        <translation>%1: stage %2, %3</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 wants a whole number from %2 to %3, not &apos;%4&apos;</translation>
    </message>
    <message>
        <source>%1 wants a number of pixels from 0 to %2, not &apos;%3&apos;</source>
        <translation>%1 wants a number of pixels from 0 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--player is autopilot or human, not &apos;%1&apos;</source>
        <translation>--player is autopilot or human, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the person&apos;s options (--member, --reaction-ticks, --aim-error, --hand-speed, --foresee) go with --player human</source>
        <translation>the person&apos;s options (--member, --reaction-ticks, --aim-error, --hand-speed, --foresee) go with --player human</translation>
    </message>
    <message>
        <source>--member plays the member as drawn, without the person&apos;s options</source>
        <translation>--member plays the member as drawn, without the person&apos;s options</translation>
    </message>
    <message>
        <source>usage: zelvon-stage-tool check FILE...
       zelvon-stage-tool convert IN OUT
       zelvon-stage-tool verify FILE [--seeds N] [--player autopilot|human]
                [--member N|usual] [--reaction-ticks N] [--aim-error PX] [--hand-speed PX]
                [--foresee N]
       zelvon-stage-tool population
       zelvon-stage-tool legend
       zelvon-stage-tool --help | --version
</source>
        <translation>usage: zelvon-stage-tool check FILE...
       zelvon-stage-tool convert IN OUT
       zelvon-stage-tool verify FILE [--seeds N] [--player autopilot|human]
                [--member N|usual] [--reaction-ticks N] [--aim-error PX] [--hand-speed PX]
                [--foresee N]
       zelvon-stage-tool population
       zelvon-stage-tool legend
       zelvon-stage-tool --help | --version
</translation>
    </message>
    <message>
        <source>Usage: zelvon-stage-tool COMMAND ...
What the stage editor of zelvon-block does to a file, from the command line.

  check FILE...           the stage checks on course sources (FILE.stages) and map files;
                          one line a finding, exit status 1 when there is any
  convert IN OUT          a course source or a map file into the format OUT&apos;s name asks
                          for (a folder OUT takes every stage as its map file)
  verify FILE [--seeds N] the autopilot&apos;s proof under seeds 1..N (default 5): a map file
                          one line a seed, a course source one line a stage; exit
                          status 1 when a stage is not cleared under most seeds
    [--player human]      the population of modelled people instead of the autopilot:
                          12 members under seeds 1..N (default 3), one line a run
    [--member N|usual]    only member N of it (usual: member 1, the person at the defaults)
    [--reaction-ticks N] [--aim-error PX] [--hand-speed PX] [--foresee N]
                          only the usual person, so changed (see zelvon-stage-tool(6))
  population              the modelled people of --player human, one line a member
  legend                  the table of block codes
  --lang ja|en            speak Japanese or English, whatever the locale says
  --help                  show this and exit
  --version               show the version and the licence and exit
</source>
        <translation>Usage: zelvon-stage-tool COMMAND ...
What the stage editor of zelvon-block does to a file, from the command line.

  check FILE...           the stage checks on course sources (FILE.stages) and map files;
                          one line a finding, exit status 1 when there is any
  convert IN OUT          a course source or a map file into the format OUT&apos;s name asks
                          for (a folder OUT takes every stage as its map file)
  verify FILE [--seeds N] the autopilot&apos;s proof under seeds 1..N (default 5): a map file
                          one line a seed, a course source one line a stage; exit
                          status 1 when a stage is not cleared under most seeds
    [--player human]      the population of modelled people instead of the autopilot:
                          12 members under seeds 1..N (default 3), one line a run
    [--member N|usual]    only member N of it (usual: member 1, the person at the defaults)
    [--reaction-ticks N] [--aim-error PX] [--hand-speed PX] [--foresee N]
                          only the usual person, so changed (see zelvon-stage-tool(6))
  population              the modelled people of --player human, one line a member
  legend                  the table of block codes
  --lang ja|en            speak Japanese or English, whatever the locale says
  --help                  show this and exit
  --version               show the version and the licence and exit
</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>TIME &gt; %1秒</source>
        <translation>TIME &gt; %1s</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>初期化</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>隠しコース</source>
        <translation>HIDDEN</translation>
    </message>
    <message>
        <source>◇コース説明</source>
        <translation>◇About the course</translation>
    </message>
    <message>
        <source>左クリック&#x3000;&gt;&gt;&#x3000;ボールを爆破させる（ボールを１個失う）&#x3000;&#x3000;&#x3000;右クリック&#x3000;&gt;&gt;&#x3000;ボールの軌道を左右逆に変化させる（TIME－５）時間内に全ブロックを破壊せよ、Comboを操り高得点を目指すのだ。</source>
        <translation>Mouse or ←→/A D &gt;&gt; steer. Left click or W &gt;&gt; launch; in play, left click or X explodes the ball (costs a ball). Right click or Z &gt;&gt; mirror (TIME -5). Break every block in time!</translation>
    </message>
    <message>
        <source>効果音 ON</source>
        <translation>SOUND ON</translation>
    </message>
    <message>
        <source>効果音 OFF</source>
        <translation>SOUND OFF</translation>
    </message>
</context>
</TS>
