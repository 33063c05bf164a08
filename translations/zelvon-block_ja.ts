<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="ja">
<context>
    <name>EditorWindow</name>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Margin cells</source>
        <translation>余白のマス</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Blocks</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Replay of seed %1: Esc returns to editing</source>
        <translation>シード %1 のリプレイ：Esc で編集に戻る</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Copy selection</source>
        <translation>選択範囲をコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste at selection</source>
        <translation>選択位置に貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Mirror left–right</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Mirror top–bottom</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>%1 ×</source>
        <translation>%1 倍</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>プレイ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Test play</source>
        <translation>テストプレイ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Verify with the autopilot</source>
        <translation>オートパイロットで検証(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Cancel verify</source>
        <translation>検証を中止(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>元に戻す(&amp;U)：%1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>やり直す(&amp;R)：%1</translation>
    </message>
    <message>
        <source>no findings</source>
        <translation>指摘なし</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存できません：%1</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 を保存しました</translation>
    </message>
    <message>
        <source>No scratch folder for the map: %1</source>
        <translation>マップの作業フォルダを作れません：%1</translation>
    </message>
    <message>
        <source>No copy of the map for the proof: %1</source>
        <translation>検証用のマップの写しを作れません：%1</translation>
    </message>
    <message>
        <source>ZELVON EDITOR</source>
        <translation>ZELVON EDITOR</translation>
    </message>
    <message>
        <source>Save the changes before opening another file?</source>
        <translation>別のファイルを開く前に変更を保存しますか？</translation>
    </message>
    <message>
        <source>Open stages</source>
        <translation>ステージを開く</translation>
    </message>
    <message>
        <source>Stage files (*.stages *.dat)</source>
        <translation>ステージファイル (*.stages *.dat)</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>%1 への変更を保存しますか？</translation>
    </message>
    <message>
        <source>&amp;New course</source>
        <translation>新しいコース(&amp;N)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Play in the game</source>
        <translation>ゲームでプレイ(&amp;P)</translation>
    </message>
    <message>
        <source>New course: saved into %1, where the game finds it</source>
        <translation>新しいコース：ゲームが見つける %1 に保存しました</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Courses (*.stages)</source>
        <translation>コース (*.stages)</translation>
    </message>
    <message>
        <source>Map files (*.dat)</source>
        <translation>マップファイル (*.dat)</translation>
    </message>
    <message>
        <source>The game plays whole courses: save the stage into a course first.</source>
        <translation>ゲームはコース単位で遊びます。先にステージをコースに保存してください。</translation>
    </message>
    <message>
        <source>The game could not be started: %1</source>
        <translation>ゲームを起動できません：%1</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>左へずらす</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>右へずらす</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>上へずらす</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>下へずらす</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>The file has mistakes. Everything in it is kept: a save writes back unchanged every stage you leave as it is, and a cell that could not be read keeps its text until you draw over it. Such cells stand empty, outlined in the field and listed under Checks; a stage marked ⚠ has mistakes.</source>
        <translation>ファイルに誤りがあります。中身はすべて残ります：手を付けないステージは保存してもそのまま書き戻され、読めなかったマスはその上に描くまで元の文字を保ちます。そうしたマスは空のまま枠で示され、チェックに並びます。⚠ の付いたステージに誤りがあります。</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>…ほか %1 件</translation>
    </message>
    <message>
        <source>Stages %1 have nothing to break: each is cleared the moment it starts, with the time bonus.</source>
        <translation>ステージ %1 には壊すものがありません。どれも始まった瞬間にクリアになり、タイムボーナスが入ります。</translation>
    </message>
    <message>
        <source>Stage %1 holds what could not be read, and the game would refuse the course: mend what Checks lists first.</source>
        <translation>ステージ %1 に読めなかった部分があり、ゲームはこのコースを読めません。先にチェックに並ぶものを直してください。</translation>
    </message>
    <message>
        <source>Play anyway?</source>
        <translation>このままプレイしますか？</translation>
    </message>
    <message>
        <source>The game plays %1 again</source>
        <translation>動いているゲームが %1 をもう一度プレイします</translation>
    </message>
    <message>
        <source>The game plays %1</source>
        <translation>ゲームが %1 をプレイします</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Making stages</source>
        <translation>ステージの作り方(&amp;M)</translation>
    </message>
    <message>
        <source>Making stages</source>
        <translation>ステージの作り方</translation>
    </message>
    <message>
        <source>&amp;About ZELVON EDITOR</source>
        <translation>ZELVON EDITOR について(&amp;A)</translation>
    </message>
    <message>
        <source>About ZELVON EDITOR</source>
        <translation>ZELVON EDITOR について</translation>
    </message>
    <message>
        <source>Draw with the left button in the block chosen under Blocks, and empty cells with the right one. The tools: P paint, R rectangle, L line, F fill, S select; copy and paste the selection, mirror and shift in the Edit menu. The cells outside the field are in the Margin cells tab.

A course holds ten stages: add, duplicate and move them under Stages, and give each a title and an author. Checks lists, as you draw, what would keep a stage from being played or cleared; a block nothing can reach is outlined in red.

F5 test-plays the stage with the game&apos;s engine (Esc returns). F6 lets the autopilot play it under five seeds and shows how each went. F9 saves the course and plays it in the game.

Save (Ctrl+S) writes the course as it would be written by hand; a stage you did not change stays byte for byte. The game offers every course in your course folder under &gt;&gt;MY COURSES; to share a course, send its file.</source>
        <translation>左ボタンで「ブロック」で選んだブロックを描き、右ボタンで空のマスにします。道具：P ペン、R 四角、L 線、F 塗りつぶし、S 選択。選択範囲のコピーと貼り付け、反転、ずらしは「編集」メニューにあります。フィールドの外のマスは「余白のマス」タブで編集します。

コースは１０ステージです。「ステージ」で追加・複製・並べ替えをし、それぞれにタイトルと作者を付けます。チェックには、描くそばから、ステージを遊べなくしたりクリアできなくしたりするものが並びます。どこからも届かないブロックは赤い枠で示されます。

F5 でゲームのエンジンによるテストプレイ（Esc で戻る）。F6 で自動操縦が５つのシードで遊び、それぞれの結果を示します。F9 でコースを保存し、ゲームでプレイします。

保存（Ctrl+S）は手で書いたのと同じ形でコースを書きます。変えていないステージは１バイトも変わりません。ゲームはコースフォルダーのコースをすべて &gt;&gt;MY COURSES に出します。コースを渡すには、そのファイルを送ってください。</translation>
    </message>
    <message>
        <source>Test play: the mouse or ← → (A D) steers; left click or W launches, left click or X explodes, right click or Z mirrors; Esc returns to editing</source>
        <translation>テストプレイ：マウスか ← →（ＡＤ）でバーを動かす。左クリックかＷで発射、左クリックかＸで爆破、右クリックかＺで反転、Esc で編集に戻る</translation>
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
        <translation>フィールドをクリックするか P で再開</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>Erase all progress and high scores, and turn the music off? This cannot be undone.</source>
        <translation>すべての進み具合と最高得点を消し、音楽を止めますか？元には戻せません。</translation>
    </message>
</context>
<context>
    <name>VerifyPanel</name>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Watch replay</source>
        <translation>リプレイを見る</translation>
    </message>
    <message>
        <source>seed</source>
        <translation>シード</translation>
    </message>
    <message>
        <source>outcome</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>time (s)</source>
        <translation>時間 (秒)</translation>
    </message>
    <message>
        <source>score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>playing…</source>
        <translation>プレイ中…</translation>
    </message>
    <message>
        <source>cancelled after %1 of %2 seeds</source>
        <translation>%2 シード中 %1 で中止</translation>
    </message>
    <message>
        <source>cleared in %1 of %2 seeds</source>
        <translation>%2 シード中 %1 でクリア</translation>
    </message>
    <message>
        <source>; median clear time %1 s, median score %2</source>
        <translation>、クリア時間の中央値 %1 秒、スコアの中央値 %2</translation>
    </message>
    <message>
        <source> — the course has %1★</source>
        <translation> ― コースのレベルは %1★</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>gameover</source>
        <translation>ゲームオーバー</translation>
    </message>
    <message>
        <source>timeover</source>
        <translation>タイムオーバー</translation>
    </message>
    <message>
        <source>running</source>
        <translation>プレイ中</translation>
    </message>
    <message>
        <source>; the modelled people clear it in %1 % of %2 runs, losing %3 balls a run</source>
        <translation>、人のモデルの集団は %2 回中 %1 % でクリアし、１回に %3 個のボールを落とす</translation>
    </message>
</context>
<context>
    <name>block-codes</name>
    <message>
        <source>.. empty
nothing here</source>
        <translation>.. 空き
何もない</translation>
    </message>
    <message>
        <source>plain white</source>
        <translation>白</translation>
    </message>
    <message>
        <source>removed, 1 pt</source>
        <translation>消える、1 点</translation>
    </message>
    <message>
        <source>yellow, 2 hits</source>
        <translation>黄、2 回</translation>
    </message>
    <message>
        <source>becomes 01, 1 pt</source>
        <translation>01 になる、1 点</translation>
    </message>
    <message>
        <source>yellow, 3 hits</source>
        <translation>黄、3 回</translation>
    </message>
    <message>
        <source>becomes 02, 2 pt</source>
        <translation>02 になる、2 点</translation>
    </message>
    <message>
        <source>yellow, 4 hits</source>
        <translation>黄、4 回</translation>
    </message>
    <message>
        <source>becomes 03, 3 pt</source>
        <translation>03 になる、3 点</translation>
    </message>
    <message>
        <source>yellow, 5 hits</source>
        <translation>黄、5 回</translation>
    </message>
    <message>
        <source>becomes 04, 4 pt</source>
        <translation>04 になる、4 点</translation>
    </message>
    <message>
        <source>yellow, 6 hits</source>
        <translation>黄、6 回</translation>
    </message>
    <message>
        <source>becomes 05, 5 pt</source>
        <translation>05 になる、5 点</translation>
    </message>
    <message>
        <source>yellow, 7 hits</source>
        <translation>黄、7 回</translation>
    </message>
    <message>
        <source>becomes 06, 6 pt</source>
        <translation>06 になる、6 点</translation>
    </message>
    <message>
        <source>yellow, 8 hits</source>
        <translation>黄、8 回</translation>
    </message>
    <message>
        <source>becomes 07, 7 pt</source>
        <translation>07 になる、7 点</translation>
    </message>
    <message>
        <source>green, 9 hits</source>
        <translation>緑、9 回</translation>
    </message>
    <message>
        <source>becomes 08, 8 pt</source>
        <translation>08 になる、8 点</translation>
    </message>
    <message>
        <source>bomb</source>
        <translation>爆弾</translation>
    </message>
    <message>
        <source>clears the 8 cells around it</source>
        <translation>周りの 8 マスを消す</translation>
    </message>
    <message>
        <source>SLOW</source>
        <translation>SLOW</translation>
    </message>
    <message>
        <source>slows the ball for a while</source>
        <translation>しばらくボールが遅くなる</translation>
    </message>
    <message>
        <source>white circle</source>
        <translation>白丸</translation>
    </message>
    <message>
        <source>clears the whole field</source>
        <translation>フィールド全体を消す</translation>
    </message>
    <message>
        <source>grey, indestructible</source>
        <translation>灰色、壊れない</translation>
    </message>
    <message>
        <source>nothing; does not count for the clear</source>
        <translation>何も起きない。クリアには数えない</translation>
    </message>
    <message>
        <source>SUPER</source>
        <translation>SUPER</translation>
    </message>
    <message>
        <source>clears the 5 × 5 square around it, less the corners</source>
        <translation>周りの 5 × 5 マスを四隅を除いて消す</translation>
    </message>
    <message>
        <source>row block</source>
        <translation>横一列</translation>
    </message>
    <message>
        <source>clears its whole row</source>
        <translation>その行をすべて消す</translation>
    </message>
    <message>
        <source>&quot; 時×&quot;</source>
        <translation>&quot; 時×&quot;</translation>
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
        <translation>水色</translation>
    </message>
    <message>
        <source>4 pt</source>
        <translation>4 点</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>マゼンタ</translation>
    </message>
    <message>
        <source>fills its empty neighbours with pink 22 blocks</source>
        <translation>隣の空きマスをピンクの 22 で埋める</translation>
    </message>
    <message>
        <source>&quot;  毒&quot; poison</source>
        <translation>&quot;  毒&quot; 毒</translation>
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
        <translation>しばらくバーが短くなる</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>2 pt</source>
        <translation>2 点</translation>
    </message>
    <message>
        <source>LONG</source>
        <translation>LONG</translation>
    </message>
    <message>
        <source>long bar for a while</source>
        <translation>しばらくバーが長くなる</translation>
    </message>
    <message>
        <source>&quot; 時◎&quot;</source>
        <translation>&quot; 時◎&quot;</translation>
    </message>
    <message>
        <source>TIME +10</source>
        <translation>TIME +10</translation>
    </message>
    <message>
        <source>salmon</source>
        <translation>サーモン</translation>
    </message>
    <message>
        <source>3 pt</source>
        <translation>3 点</translation>
    </message>
    <message>
        <source>hardens</source>
        <translation>固まる</translation>
    </message>
    <message>
        <source>5 pt, then becomes an indestructible 13</source>
        <translation>5 点、その後壊れない 13 になる</translation>
    </message>
    <message>
        <source>&quot;  EX&quot;</source>
        <translation>&quot;  EX&quot;</translation>
    </message>
    <message>
        <source>30 pt</source>
        <translation>30 点</translation>
    </message>
    <message>
        <source>&quot; EX+&quot;</source>
        <translation>&quot; EX+&quot;</translation>
    </message>
    <message>
        <source>50 pt</source>
        <translation>50 点</translation>
    </message>
    <message>
        <source>stealth</source>
        <translation>ステルス</translation>
    </message>
    <message>
        <source>drawn black: invisible on the black field, 5 pt</source>
        <translation>黒く描かれ、黒いフィールドでは見えない、5 点</translation>
    </message>
    <message>
        <source>&quot;  *&quot; fuse</source>
        <translation>&quot;  *&quot; 導火線</translation>
    </message>
    <message>
        <source>burns through all connected 30s, 2 pt × a rising combo per cell</source>
        <translation>つながった 30 をすべて燃やす、1 マスごとに 2 点 × 上がっていくコンボ</translation>
    </message>
    <message>
        <source>spreader</source>
        <translation>増殖</translation>
    </message>
    <message>
        <source>spreads at random while a ball is in play, sometimes as a 10 or 14</source>
        <translation>ボールが動いている間ランダムに増える。ときどき 10 や 14 になる</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>ラベンダー</translation>
    </message>
    <message>
        <source>1 pt</source>
        <translation>1 点</translation>
    </message>
</context>
<context>
    <name>blocks</name>
    <message>
        <source> 時×</source>
        <translation> 時×</translation>
    </message>
    <message>
        <source>  毒</source>
        <translation>  毒</translation>
    </message>
    <message>
        <source> 時◎</source>
        <translation> 時◎</translation>
    </message>
</context>
<context>
    <name>courses</name>
    <message>
        <source>◇一番最初のコースであり、最も簡単なコース。高得点を狙う秘訣は、残りタイムによるタイムボーナスだろうか。</source>
        <translation>◇一番最初のコースであり、最も簡単なコース。高得点を狙う秘訣は、残りタイムによるタイムボーナスだろうか。</translation>
    </message>
    <message>
        <source>◇前作までのコースより選り抜きのステージで構成し、アレンジを加えた比較的簡単なコース。右クリックによる軌道変化でコンボを繋ぐきっかけを作ることも大事だ！</source>
        <translation>◇前作までのコースより選り抜きのステージで構成し、アレンジを加えた比較的簡単なコース。右クリックによる軌道変化でコンボを繋ぐきっかけを作ることも大事だ！</translation>
    </message>
    <message>
        <source>◇ファンの手で作られた多種多様な要素を含むコース。時間配分をうまく考えてクリアせよ！！</source>
        <translation>◇ファンの手で作られた多種多様な要素を含むコース。時間配分をうまく考えてクリアせよ！！</translation>
    </message>
    <message>
        <source>◇小惑星のごとく、はたまた宇宙塵のごとく。いたるところに散らばるブロック達を破壊せよ！中級クラスのコースだ！！</source>
        <translation>◇小惑星のごとく、はたまた宇宙塵のごとく。いたるところに散らばるブロック達を破壊せよ！中級クラスのコースだ！！</translation>
    </message>
    <message>
        <source>◇前作で隠しコースだったPIKORAコース。DJ PIKORAにより、かわいいデザインのステージで構成されたコースだが、ステルスブロックのあるステージが点在。油断禁物だ！</source>
        <translation>◇前作で隠しコースだったPIKORAコース。DJ PIKORAにより、かわいいデザインのステージで構成されたコースだが、ステルスブロックのあるステージが点在。油断禁物だ！</translation>
    </message>
    <message>
        <source>◇全ステージ、ネリス・ザ・ダーク氏により製作されたさまざまなアイデアに富んだ上級レベルコース。制覇せよ！！</source>
        <translation>◇全ステージ、ネリス・ザ・ダーク氏により製作されたさまざまなアイデアに富んだ上級レベルコース。制覇せよ！！</translation>
    </message>
    <message>
        <source>◇最難にして最上、許すことのない難しさ、トッパ！！！氏により製作されたその容赦ない幻のステージ群を見事クリアせよ！！</source>
        <translation>◇最難にして最上、許すことのない難しさ、トッパ！！！氏により製作されたその容赦ない幻のステージ群を見事クリアせよ！！</translation>
    </message>
    <message>
        <source>◇それは僕達の未来...</source>
        <translation>◇それは僕達の未来...</translation>
    </message>
    <message>
        <source>◇神か悪魔か、そこは最果ての地、最期の聖域ロストメモリー。それは悪魔が持ち得た小さな正義の物語</source>
        <translation>◇神か悪魔か、そこは最果ての地、最期の聖域ロストメモリー。それは悪魔が持ち得た小さな正義の物語</translation>
    </message>
    <message>
        <source>◇ＺＥＬＶＯＮ ＢＬＯＣＫ ６ ＵＮＤＥＲ ＷＯＲＬＤ、ここに幕開けし。</source>
        <translation>◇ＺＥＬＶＯＮ ＢＬＯＣＫ ６ ＵＮＤＥＲ ＷＯＲＬＤ、ここに幕開けし。</translation>
    </message>
    <message>
        <source>◇パルー・レスカをテーマとした特殊コースだ☆各ステージの意味を全て理解せよ！</source>
        <translation>◇パルー・レスカをテーマとした特殊コースだ☆各ステージの意味を全て理解せよ！</translation>
    </message>
    <message>
        <source>◇ねりす・ざ・ダーク氏によるＳＦコース。ねりすワールドを堪能せよ！</source>
        <translation>◇ねりす・ざ・ダーク氏によるＳＦコース。ねりすワールドを堪能せよ！</translation>
    </message>
    <message>
        <source>◇アケローンストーリーにまつわるステージ構成、難解なステージ群を制覇せよ！</source>
        <translation>◇アケローンストーリーにまつわるステージ構成、難解なステージ群を制覇せよ！</translation>
    </message>
    <message>
        <source>◇全ステージにステルスブロックが散りばめられた難解コース！見えない敵を心眼で打て！！！</source>
        <translation>◇全ステージにステルスブロックが散りばめられた難解コース！見えない敵を心眼で打て！！！</translation>
    </message>
    <message>
        <source>◇ネリス・ザ・ダーク氏、トッパ！！！氏、DJ PIKORA氏の三人が手掛けた地獄のコース。絶望的な難しさのステージ群を全滅させてみせよ！！</source>
        <translation>◇ネリス・ザ・ダーク氏、トッパ！！！氏、DJ PIKORA氏の三人が手掛けた地獄のコース。絶望的な難しさのステージ群を全滅させてみせよ！！</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 1,フルコンボを狙え！フルコンボのために生まれたコース。</source>
        <translation>◇BOUNS TRACK 1,フルコンボを狙え！フルコンボのために生まれたコース。</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 2,一秒が命取りになるタイムアタックコース。時間内にクリアできるか！？</source>
        <translation>◇BOUNS TRACK 2,一秒が命取りになるタイムアタックコース。時間内にクリアできるか！？</translation>
    </message>
    <message>
        <source>◇BOUNS TRACK 3,君のコントロールが全てを握る。ただ打ち返すだけではクリア不可能、制覇せよ！！</source>
        <translation>◇BOUNS TRACK 3,君のコントロールが全てを握る。ただ打ち返すだけではクリア不可能、制覇せよ！！</translation>
    </message>
</context>
<context>
    <name>credits</name>
    <message>
        <source>最初のブロックを描いたのは、まだ誰もいない部室の片隅だった。六作目になっても、ボールが最後の一個を砕く瞬間の音を聞くたびに、あの日と同じように胸が鳴る。遊んでくれた皆さん、ステージを送ってくれた皆さん、本当にありがとう。&#x3000;ZELVON TEAM</source>
        <translation>最初のブロックを描いたのは、まだ誰もいない部室の片隅だった。六作目になっても、ボールが最後の一個を砕く瞬間の音を聞くたびに、あの日と同じように胸が鳴る。遊んでくれた皆さん、ステージを送ってくれた皆さん、本当にありがとう。&#x3000;ZELVON TEAM</translation>
    </message>
    <message>
        <source>■ZELVON BLOCK 6</source>
        <translation>■ZELVON BLOCK 6</translation>
    </message>
    <message>
        <source>  ～All or ZERO～</source>
        <translation>  ～All or ZERO～</translation>
    </message>
    <message>
        <source>企画・プログラム・グラフィック</source>
        <translation>企画・プログラム・グラフィック</translation>
    </message>
    <message>
        <source>  ZELVON TEAM (2026年 冬)</source>
        <translation>  ZELVON TEAM (2026年 冬)</translation>
    </message>
    <message>
        <source>ステージ制作</source>
        <translation>ステージ制作</translation>
    </message>
    <message>
        <source>  ネリス・ザ・ダーク</source>
        <translation>  ネリス・ザ・ダーク</translation>
    </message>
    <message>
        <source>  トッパ！！！</source>
        <translation>  トッパ！！！</translation>
    </message>
    <message>
        <source>  ねりす・ざ・ダーク と ファンの皆さん</source>
        <translation>  ねりす・ざ・ダーク と ファンの皆さん</translation>
    </message>
    <message>
        <source>音楽  ZELVON TEAM</source>
        <translation>音楽  ZELVON TEAM</translation>
    </message>
    <message>
        <source>テストプレイ  ZELVON 部員一同</source>
        <translation>テストプレイ  ZELVON 部員一同</translation>
    </message>
    <message>
        <source>ご意見・ご感想はこちらまで</source>
        <translation>ご意見・ご感想はこちらまで</translation>
    </message>
</context>
<context>
    <name>edits</name>
    <message>
        <source>margin cell</source>
        <translation>余白のマス</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>shift</source>
        <translation>ずらす</translation>
    </message>
    <message>
        <source>paint</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>new stage</source>
        <translation>新しいステージ</translation>
    </message>
    <message>
        <source>duplicate stage</source>
        <translation>ステージの複製</translation>
    </message>
    <message>
        <source>move stage</source>
        <translation>ステージの移動</translation>
    </message>
    <message>
        <source>%1: a course is saved as NAME.stages</source>
        <translation>%1：コースは 名前.stages として保存します</translation>
    </message>
    <message>
        <source>%1: a map file cannot be saved as a course</source>
        <translation>%1：マップファイルはコースとして保存できません</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>%1.qm: the catalogue cannot be read in %2</source>
        <translation>%1.qm: %2 にある翻訳カタログを読めません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>These courses cannot be played:</source>
        <translation>次のコースは遊べません：</translation>
    </message>
    <message>
        <source>--lang takes ja or en, not &quot;%1&quot;</source>
        <translation>--lang に指定できるのは ja か en です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>知らないオプション %1</translation>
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
        <translation>使い方: zelvon-editor [FILE]
zelvon-block のステージエディター。コースソース（FILE.stages、10 ステージ）または
マップファイル 1 つ（map&lt;course&gt;-&lt;stage&gt;.dat。まだないマップファイルは新しいステージとして
始まる）のステージを描き、テストプレイし、証明する。FILE がなければ、プレイヤーの
コースフォルダーに新しいコースを作る。ゲームはそれを &gt;&gt;MY COURSES に出す。
ファイル &gt; ゲームで遊ぶ（F9）はコースを保存し、そのコースでゲームを始める。
テストプレイと証明はプレイヤーの記録を書かない。

  --lang ja|en  ロケールにかかわらず日本語か英語で話す
  --help        この説明を表示して終了する
  --version     バージョンとライセンスを表示して終了する
</translation>
    </message>
    <message>
        <source>usage: zelvon-editor [FILE]   (a course source FILE.stages or a map file)
       zelvon-editor --help
</source>
        <translation>使い方: zelvon-editor [FILE]   （コースソース FILE.stages またはマップファイル）
        zelvon-editor --help
</translation>
    </message>
    <message>
        <source>%1 needs a course file</source>
        <translation>%1 にはコースのファイルが必要です</translation>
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
        <translation>使い方: zelvon-block [--play FILE.stages] [FILE.stages...]
ブロック崩しゲーム。マウスでバーを動かし、すべてのブロックを壊す。
キー: ←→ か A D でバーを動かす、W か ↑ で発射、X で爆破、Z で左右反転、Esc・P・Pause で一時停止。
パッド: 左スティックか十字キーでバーを動かす、A で発射、X で爆破、B で左右反転、START で一時停止。

ここに渡した FILE.stages は、選択画面の &gt;&gt;MY COURSES に、プレイヤーのコースフォルダー
（$XDG_DATA_HOME/zelvon-block/courses、フォルダーから起動したゲームではゲームフォルダーの
courses/）にあるコースと並んで出る。コースは zelvon-editor で作る。

  --play FILE   FILE.stages を選んだ状態で始め、START を押せるようにする。エディターの
                「ゲームでプレイ」はこうしてゲームを始め、次のコースも同じゲームに渡す
  --lang ja|en  ロケールにかかわらず日本語か英語で話す
  --help        この説明を表示して終了する
  --version     バージョンとライセンスを表示して終了する
</translation>
    </message>
</context>
<context>
    <name>messages</name>
    <message>
        <source>the music library %1 is missing: install libfluidsynth3</source>
        <translation>音楽ライブラリ %1 がありません：libfluidsynth3 をインストールしてください</translation>
    </message>
    <message>
        <source>no music file is open</source>
        <translation>開いている音楽ファイルがありません</translation>
    </message>
    <message>
        <source>it is truncated</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>it holds a malformed length</source>
        <translation>長さの値が壊れています</translation>
    </message>
    <message>
        <source>%1: the music file cannot be played: %2</source>
        <translation>%1：音楽ファイルを再生できません：%2</translation>
    </message>
    <message>
        <source>a message has no status byte</source>
        <translation>ステータスバイトのないメッセージがあります</translation>
    </message>
    <message>
        <source>it sets a tempo of zero</source>
        <translation>テンポが０に設定されています</translation>
    </message>
    <message>
        <source>it holds a system message where none may stand</source>
        <translation>システムメッセージを置けない所にあります</translation>
    </message>
    <message>
        <source>a track has no end mark</source>
        <translation>トラックに終わりの印がありません</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message>
        <source>it is not a Standard MIDI File</source>
        <translation>スタンダードMIDIファイルではありません</translation>
    </message>
    <message>
        <source>its header is too short</source>
        <translation>ヘッダが短すぎます</translation>
    </message>
    <message>
        <source>only formats 0 and 1 are played</source>
        <translation>再生できるのはフォーマット０と１だけです</translation>
    </message>
    <message>
        <source>it holds no track</source>
        <translation>トラックがありません</translation>
    </message>
    <message>
        <source>only metrical time is played</source>
        <translation>再生できるのは拍で数える時間だけです</translation>
    </message>
    <message>
        <source>no General MIDI SoundFont found: install timgm6mb-soundfont</source>
        <translation>General MIDI の SoundFont が見つかりません：timgm6mb-soundfont をインストールしてください</translation>
    </message>
    <message>
        <source>Cannot load the SoundFont &quot;%1&quot;</source>
        <translation>SoundFont「%1」を読み込めません</translation>
    </message>
    <message>
        <source>the stage map is missing</source>
        <translation>ステージのマップがありません</translation>
    </message>
    <message>
        <source>the picture is missing</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>the music file is missing</source>
        <translation>音楽ファイルがありません</translation>
    </message>
    <message>
        <source>the file is missing</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>this is a folder where a file should be</source>
        <translation>ファイルのあるべき所がフォルダです</translation>
    </message>
    <message>
        <source>a part of its folder is a file, not a folder</source>
        <translation>フォルダの途中がフォルダではなくファイルです</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>フォルダがありません</translation>
    </message>
    <message>
        <source>the game is not allowed to use this file (permission denied)</source>
        <translation>このファイルを使う許可がありません（permission denied）</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>its link points in a circle</source>
        <translation>リンクが堂々巡りしています</translation>
    </message>
    <message>
        <source>this is no ordinary file</source>
        <translation>普通のファイルではありません</translation>
    </message>
    <message>
        <source>the file is larger than %1 KB</source>
        <translation>ファイルが %1 KB より大きすぎます</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <source>%1 is not a whole number: %2</source>
        <translation>%1 が整数ではありません：%2</translation>
    </message>
    <message>
        <source>its size is larger than the game can show</source>
        <translation>ゲームで表示できる大きさを超えています</translation>
    </message>
    <message>
        <source>its colours cannot be shown as RGB</source>
        <translation>色を RGB で表示できません</translation>
    </message>
    <message>
        <source>%1: the picture cannot be read: %2</source>
        <translation>%1：画像を読めません：%2</translation>
    </message>
    <message>
        <source>the list</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>%1: the file is empty</source>
        <translation>%1：ファイルが空です</translation>
    </message>
    <message>
        <source>%1: the file ends after line %2</source>
        <translation>%1：ファイルが %2 行目で終わっています</translation>
    </message>
    <message>
        <source>; %1 lines are needed</source>
        <translation>（%1 行必要です）</translation>
    </message>
    <message>
        <source>%1: there is no line %2</source>
        <translation>%1：%2 行目はありません</translation>
    </message>
    <message>
        <source>cannot write line %1 of a list of %2 lines</source>
        <translation>%2 行のリストの %1 行目には書けません</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>%1 holds damaged bytes, not a whole number</source>
        <translation>%1 が壊れたバイトで、整数ではありません</translation>
    </message>
    <message>
        <source>%1 is blank; a whole number is needed</source>
        <translation>%1 が空です。整数が必要です</translation>
    </message>
    <message>
        <source>cannot find your home folder to keep your records in: set HOME</source>
        <translation>記録を置くホームフォルダが見つかりません：HOME を設定してください</translation>
    </message>
    <message>
        <source>%1: cannot be saved: %2</source>
        <translation>%1：保存できません：%2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルが読み取り専用です</translation>
    </message>
    <message>
        <source>the game may not write in its folder</source>
        <translation>ゲームのフォルダに書き込む許可がありません</translation>
    </message>
    <message>
        <source>%1: the course has no stage %2</source>
        <translation>%1：このコースにはステージ %2 がありません</translation>
    </message>
    <message>
        <source>%1, stage %2</source>
        <translation>%1、ステージ %2</translation>
    </message>
    <message>
        <source>cannot convert text from %1 to %2</source>
        <translation>文字コードを %1 から %2 に変換できません</translation>
    </message>
    <message>
        <source>cannot make a timer: %1</source>
        <translation>タイマーを作れません：%1</translation>
    </message>
    <message>
        <source>the music library %1 lacks %2</source>
        <translation>音楽ライブラリ %1 に %2 がありません</translation>
    </message>
    <message>
        <source>no sound device: the game plays silently</source>
        <translation>音の出る装置がありません：ゲームは音なしで進みます</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot; in Shift-JIS: Shift-JIS has no code for &quot;%2&quot; in column %3</source>
        <translation>「%1」は Shift-JIS で書けません：%3 文字目の「%2」は Shift-JIS にありません</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be read; it starts again with the defaults</source>
        <translation>設定ファイル %1 を読めません。初期設定でやり直します</translation>
    </message>
    <message>
        <source>the settings cannot be saved in %1</source>
        <translation>設定を %1 に保存できません</translation>
    </message>
    <message>
        <source>sound effects are off: no audio device (%1)</source>
        <translation>効果音は鳴りません: オーディオデバイスがありません（%1）</translation>
    </message>
    <message>
        <source>the sound effect %1 cannot be played (%2)</source>
        <translation>効果音 %1 を再生できません（%2）</translation>
    </message>
    <message>
        <source>sound effects are off: the sound server went away</source>
        <translation>効果音は鳴りません: サウンドサーバーが止まりました</translation>
    </message>
    <message>
        <source>the picture &quot;%1&quot; is not one of the game&apos;s own</source>
        <translation>画像「%1」はこのゲームのものではありません</translation>
    </message>
</context>
<context>
    <name>new-stage</name>
    <message>
        <source>新しいステージ</source>
        <translation>新しいステージ</translation>
    </message>
    <message>
        <source>名無し</source>
        <translation>名無し</translation>
    </message>
</context>
<context>
    <name>program</name>
    <message>
        <source>License GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;; the game&apos;s stages,
music and pictures CC-BY-SA-4.0. This is free software: you are free to change
and redistribute it. There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>ライセンス GPL-3.0-or-later &lt;https://gnu.org/licenses/gpl.html&gt;。ゲームのステージ、
音楽、画像は CC-BY-SA-4.0。これはフリーソフトウェアです：自由に変更し、再配布できます。
法律の許す限り、いかなる保証もありません。
</translation>
    </message>
</context>
<context>
    <name>records</name>
    <message>
        <source>%1 is no record of this game: a records folder holds dat/my.dat, 成績.txt, course-records/ and courses/</source>
        <translation>%1 はこのゲームの記録ではありません: 記録のフォルダーにあるのは dat/my.dat、成績.txt、course-records/、courses/ です</translation>
    </message>
    <message>
        <source>No records were found to load</source>
        <translation>読み込む記録が見つかりませんでした</translation>
    </message>
    <message>
        <source>%1 holds bytes that are no text: it is no record of this game</source>
        <translation>%1 には文字でないバイトがあります: このゲームの記録ではありません</translation>
    </message>
</context>
<context>
    <name>rules</name>
    <message>
        <source>ランクはスコアで決まる：G</source>
        <translation>ランクはスコアで決まる：G</translation>
    </message>
    <message>
        <source>、%1（%2点を超えたとき）</source>
        <translation>、%1（%2点を超えたとき）</translation>
    </message>
    <message>
        <source>。</source>
        <translation>。</translation>
    </message>
    <message>
        <source>SPEED：SLOWで遅くなったボールが元の速さに戻るまでの残り時間</source>
        <translation>SPEED：SLOWで遅くなったボールが元の速さに戻るまでの残り時間</translation>
    </message>
    <message>
        <source>BAR：SMALLやLONGで変わったバーが元の長さに戻るまでの残り時間</source>
        <translation>BAR：SMALLやLONGで変わったバーが元の長さに戻るまでの残り時間</translation>
    </message>
    <message>
        <source>１０面目へは、ボールを一度も落とさずに９面目までクリアすると進める（落としていても１０回に１回は進める）。</source>
        <translation>１０面目へは、ボールを一度も落とさずに９面目までクリアすると進める（落としていても１０回に１回は進める）。</translation>
    </message>
    <message>
        <source>MY：残りのボール。落とすか爆破すると１個減り、０でゲームオーバー。NEXTで１個増える。</source>
        <translation>MY：残りのボール。落とすか爆破すると１個減り、０でゲームオーバー。NEXTで１個増える。</translation>
    </message>
    <message>
        <source>COMBO：ブロックの得点に掛かる倍率。ボールがブロックに当たるたびに１増え、バーに触れると１に戻る。</source>
        <translation>COMBO：ブロックの得点に掛かる倍率。ボールがブロックに当たるたびに１増え、バーに触れると１に戻る。</translation>
    </message>
    <message>
        <source>選んだコースの最高得点。</source>
        <translation>選んだコースの最高得点。</translation>
    </message>
    <message>
        <source>MUSIC ONのときクリックで音楽を止め、MUSIC OFFのときクリックで鳴らす。</source>
        <translation>MUSIC ONのときクリックで音楽を止め、MUSIC OFFのときクリックで鳴らす。</translation>
    </message>
    <message>
        <source>左クリック：ボールを発射する。プレイ中の左クリックはボールを爆破し、周りのブロックを消す（ボールを１個失う）。
右クリック：ボールの左右の向きを逆にする（TIME－５）。
TIMEが０になる前に壊せるブロックをすべて壊せばステージクリア。Comboが続くほど得点が増える。
コースの１０面目に進めるのは、ボールを一度も落とさずに９面目までクリアしたときだけ（落としていても１０回に１回は進める）。爆破したボールは落としたうちに入らない。
キー：←→かＡＤでバーを動かす（押し続けると速くなる）。Ｗか↑で発射、Ｘで爆破、Ｚで左右反転、Esc・Ｐ・Pauseで一時停止。
パッド：左スティック（傾けるほど速い）か十字キーでバーを動かす。Ａで発射、Ｘで爆破、Ｂで左右反転、STARTで一時停止。</source>
        <translation>左クリック：ボールを発射する。プレイ中の左クリックはボールを爆破し、周りのブロックを消す（ボールを１個失う）。
右クリック：ボールの左右の向きを逆にする（TIME－５）。
TIMEが０になる前に壊せるブロックをすべて壊せばステージクリア。Comboが続くほど得点が増える。
コースの１０面目に進めるのは、ボールを一度も落とさずに９面目までクリアしたときだけ（落としていても１０回に１回は進める）。爆破したボールは落としたうちに入らない。
キー：←→かＡＤでバーを動かす（押し続けると速くなる）。Ｗか↑で発射、Ｘで爆破、Ｚで左右反転、Esc・Ｐ・Pauseで一時停止。
パッド：左スティック（傾けるほど速い）か十字キーでバーを動かす。Ａで発射、Ｘで爆破、Ｂで左右反転、STARTで一時停止。</translation>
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
        <translation>◇同志よ、潜ろう。さらに深く、深く。※HINT:STAGEタイトル表示は、表示中に右クリックを押すと後ろのブロックを確認できる！初めてのステージでは確認を怠るな！</translation>
    </message>
    <message>
        <source>ａｇａｉｎ</source>
        <translation>ａｇａｉｎ</translation>
    </message>
    <message>
        <source>◇みたび見たもう、あの遠く青い空。</source>
        <translation>◇みたび見たもう、あの遠く青い空。</translation>
    </message>
    <message>
        <source>ＤＯ&#x3000;ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？</source>
        <translation>ＤＯ&#x3000;ＹＯＵ ＷＡＮＮＡ ＫＮＯＷ？</translation>
    </message>
    <message>
        <source>◇これをつくった人の情報</source>
        <translation>◇これをつくった人の情報</translation>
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
        <translation>◇ここにはあなたの成績が表示されています。</translation>
    </message>
    <message>
        <source>GET THE HI-SCORE !!!!</source>
        <translation>GET THE HI-SCORE !!!!</translation>
    </message>
    <message>
        <source>◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。</source>
        <translation>◆コピー＆ペーストして、ホームページのゲストブックに書き込もう。</translation>
    </message>
    <message>
        <source>ＬＥＴ’Ｓ&#x3000;ＭＵＳＩＣ</source>
        <translation>ＬＥＴ’Ｓ&#x3000;ＭＵＳＩＣ</translation>
    </message>
    <message>
        <source>◇音楽図書館です。</source>
        <translation>◇音楽図書館です。</translation>
    </message>
    <message>
        <source>SOUND SOUND SOUND</source>
        <translation>SOUND SOUND SOUND</translation>
    </message>
    <message>
        <source>%1面までクリアしている</source>
        <translation>%1面までクリアしている</translation>
    </message>
</context>
<context>
    <name>stage-checks</name>
    <message>
        <source>code %1 is not a block</source>
        <translation>コード %1 はブロックではありません</translation>
    </message>
    <message>
        <source>nothing to break</source>
        <translation>壊せるブロックがありません</translation>
    </message>
    <message>
        <source>can never be cleared</source>
        <translation>このブロックは決して消せません</translation>
    </message>
    <message>
        <source>no single hit takes the whole stage (FULL COMBO)</source>
        <translation>一度のヒットでステージ全体を消せる所がありません（FULL COMBO）</translation>
    </message>
    <message>
        <source>the course has %1 stages; it needs exactly %2</source>
        <translation>コースのステージが %1 個あります。ちょうど %2 個必要です</translation>
    </message>
    <message>
        <source>column %1, row %2: %3</source>
        <translation>列 %1、行 %2：%3</translation>
    </message>
    <message>
        <source>a NUL</source>
        <translation>NUL</translation>
    </message>
    <message>
        <source>a CR</source>
        <translation>CR</translation>
    </message>
    <message>
        <source>an LF</source>
        <translation>LF</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>制御文字</translation>
    </message>
    <message>
        <source>title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>course</source>
        <translation>コース名</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1が空です</translation>
    </message>
    <message>
        <source>%1 holds %2 at byte %3; a map line cannot carry it</source>
        <translation>%1の %3 バイト目に%2があります。マップファイルの行には書けません</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>stage-readers</name>
    <message>
        <source>%1 line %2: %3</source>
        <translation>%1 の %2 行目：%3</translation>
    </message>
    <message>
        <source>%1 line %2, stage %3: %4</source>
        <translation>%1 の %2 行目、ステージ %3：%4</translation>
    </message>
    <message>
        <source>%1 line %2, stage %3, row %4: %5</source>
        <translation>%1 の %2 行目、ステージ %3、行 %4：%5</translation>
    </message>
    <message>
        <source>expected &quot;%1 &lt;text&gt;&quot;</source>
        <translation>「%1 &lt;テキスト&gt;」の行が必要です</translation>
    </message>
    <message>
        <source>column %1: cell &quot;%2&quot; is neither &quot;..&quot; nor a two-digit block code</source>
        <translation>列 %1 のセル「%2」は「..」でも 2 桁のブロックコードでもありません</translation>
    </message>
    <message>
        <source>column %1: unknown block code %2 (codes are 01..32)</source>
        <translation>列 %1 のブロックコード %2 はありません（コードは 01..32）</translation>
    </message>
    <message>
        <source>the grid needs 20 rows; row %1 is missing</source>
        <translation>盤面には 20 行が必要です。行 %1 がありません</translation>
    </message>
    <message>
        <source>expected 10 cells, found %1</source>
        <translation>セルは 10 個のはずが %1 個あります</translation>
    </message>
    <message>
        <source>the stage has no &quot;end&quot;</source>
        <translation>ステージに「end」がありません</translation>
    </message>
    <message>
        <source>expected &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot; or &quot;end&quot;, found &quot;%1&quot;</source>
        <translation>「margin &lt;列&gt; &lt;行&gt; &lt;コード&gt;」か「end」のはずが「%1」です</translation>
    </message>
    <message>
        <source>a margin line is &quot;margin &lt;column&gt; &lt;row&gt; &lt;code&gt;&quot;</source>
        <translation>margin の行は「margin &lt;列&gt; &lt;行&gt; &lt;コード&gt;」と書きます</translation>
    </message>
    <message>
        <source>margin column, row and code must be numbers</source>
        <translation>margin の列、行、コードは数でなければなりません</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is outside the map (columns 0..10, rows 0..99)</source>
        <translation>margin のセル %1 %2 はマップの外です（列 0..10、行 0..99）</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is a play cell; put it in the grid</source>
        <translation>margin のセル %1 %2 はプレイ領域のセルです。盤面に書いてください</translation>
    </message>
    <message>
        <source>unknown block code %1 (codes are 1..32)</source>
        <translation>ブロックコード %1 はありません（コードは 1..32）</translation>
    </message>
    <message>
        <source>margin cell %1 %2 is given twice</source>
        <translation>margin のセル %1 %2 が二度書かれています</translation>
    </message>
    <message>
        <source>%1: not a course source; name it course&lt;N&gt;.stages for one of the courses 1..9, -1..-6, -10..-12</source>
        <translation>%1：コースのソースではありません。コース 1..9、-1..-6、-10..-12 のどれかの course&lt;N&gt;.stages と名付けてください</translation>
    </message>
    <message>
        <source>the course has two &quot;course:&quot; lines</source>
        <translation>「course:」の行が二つあります</translation>
    </message>
    <message>
        <source>expected &quot;stage %1&quot;, found &quot;%2&quot;</source>
        <translation>「stage %1」のはずが「%2」です</translation>
    </message>
    <message>
        <source>stage %1 is given twice</source>
        <translation>ステージ %1 が二度あります</translation>
    </message>
    <message>
        <source>stage %1 is missing (stages go 0..9 in order)</source>
        <translation>ステージ %1 がありません（ステージは 0..9 の順に並べます）</translation>
    </message>
    <message>
        <source>a course has stages 0..9 only</source>
        <translation>コースのステージは 0..9 だけです</translation>
    </message>
    <message>
        <source>stage %1 is missing (a course has stages 0..9)</source>
        <translation>ステージ %1 がありません（コースのステージは 0..9 です）</translation>
    </message>
    <message>
        <source>stage %1: %2</source>
        <translation>ステージ %1：%2</translation>
    </message>
    <message>
        <source>stage %1, column %2, row %3: %4 is not a block code (codes are 1..32)</source>
        <translation>ステージ %1、列 %2、行 %3：%4 はブロックコードではありません（コードは 1..32）</translation>
    </message>
    <message>
        <source>%1: %2 lines; a map file has %3</source>
        <translation>%1：%2 行しかありません。マップファイルは %3 行です</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>「%1」は整数ではありません</translation>
    </message>
    <message>
        <source>bytes that are neither Shift-JIS nor UTF-8 text</source>
        <translation>Shift-JIS でも UTF-8 でもないバイトがあります</translation>
    </message>
    <message>
        <source>a map file holds exactly one stage</source>
        <translation>マップファイルにはステージがちょうど 1 つ入ります</translation>
    </message>
</context>
<context>
    <name>stage-tool</name>
    <message>
        <source>%1: the course has no stage %2</source>
        <translation>%1: このコースにはステージ %2 がありません</translation>
    </message>
    <message>
        <source>%1: name the map file map&lt;course&gt;-&lt;stage&gt;.dat to say which stage it takes</source>
        <translation>%1: どのステージを書くかが分かるよう、マップファイルを map&lt;course&gt;-&lt;stage&gt;.dat と名付けてください</translation>
    </message>
    <message>
        <source>LF line ends; the game reads them, but map files are written with CR LF; convert it to rewrite it</source>
        <translation>行末が LF です。ゲームは読めますが、マップファイルは CR LF で書かれます。convert で書き直してください</translation>
    </message>
    <message>
        <source>not as map files are written (the game reads it); convert it to rewrite it</source>
        <translation>マップファイルの書き方と違います（ゲームは読めます）。convert で書き直してください</translation>
    </message>
    <message>
        <source>--seeds takes a whole number of 1 or more</source>
        <translation>--seeds には 1 以上の整数を指定してください</translation>
    </message>
    <message>
        <source>%1: stage %2, %3</source>
        <translation>%1: ステージ %2、%3</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 には %2 から %3 までの整数を指定します（「%4」ではなく）</translation>
    </message>
    <message>
        <source>%1 wants a number of pixels from 0 to %2, not &apos;%3&apos;</source>
        <translation>%1 には 0 から %2 までのピクセル数を指定します（「%3」ではなく）</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--player is autopilot or human, not &apos;%1&apos;</source>
        <translation>--player に指定できるのは autopilot か human です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>the person&apos;s options (--member, --reaction-ticks, --aim-error, --hand-speed, --foresee) go with --player human</source>
        <translation>人の設定（--member、--reaction-ticks、--aim-error、--hand-speed、--foresee）は --player human と一緒に使います</translation>
    </message>
    <message>
        <source>--member plays the member as drawn, without the person&apos;s options</source>
        <translation>--member はその人を引かれたままで遊ばせます。人の設定とは一緒に使えません</translation>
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
        <translation>使い方: zelvon-stage-tool check FILE...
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
        <translation>使い方: zelvon-stage-tool COMMAND ...
zelvon-block のステージエディターがファイルにすることを、コマンドラインから行う。

  check FILE...           コースソース（FILE.stages）とマップファイルのステージ検査。
                          見つかった問題を 1 行ずつ。1 つでもあれば終了ステータス 1
  convert IN OUT          コースソースかマップファイルを、OUT の名前が示す形式に変換する
                          （フォルダーの OUT には各ステージをマップファイルとして書く）
  verify FILE [--seeds N] シード 1..N（既定 5）での自動操縦の証明。マップファイルは
                          シードごとに 1 行、コースソースはステージごとに 1 行。
                          過半数のシードでクリアできないステージがあれば終了ステータス 1
    [--player human]      自動操縦の代わりに人のモデルの集団で。12 人がそれぞれ
                          シード 1..N（既定 3）で遊び、1 回ごとに 1 行
    [--member N|usual]    集団の N 番の人だけ（usual は 1 番、既定の設定の人）
    [--reaction-ticks N] [--aim-error PX] [--hand-speed PX] [--foresee N]
                          既定の人だけを、こう変えて（zelvon-stage-tool(6) を参照）
  population              --player human で遊ぶ人のモデルの集団、１人に１行
  legend                  ブロックコードの表
  --lang ja|en            ロケールにかかわらず日本語か英語で話す
  --help                  この説明を表示して終了する
  --version               バージョンとライセンスを表示して終了する
</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>TIME &gt; %1秒</source>
        <translation>TIME &gt; %1秒</translation>
    </message>
</context>
<context>
    <name>window</name>
    <message>
        <source>初期化</source>
        <translation>初期化</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>隠しコース</source>
        <translation>隠しコース</translation>
    </message>
    <message>
        <source>◇コース説明</source>
        <translation>◇コース説明</translation>
    </message>
    <message>
        <source>左クリック&#x3000;&gt;&gt;&#x3000;ボールを爆破させる（ボールを１個失う）&#x3000;&#x3000;&#x3000;右クリック&#x3000;&gt;&gt;&#x3000;ボールの軌道を左右逆に変化させる（TIME－５）時間内に全ブロックを破壊せよ、Comboを操り高得点を目指すのだ。</source>
        <translation>左クリック&#x3000;&gt;&gt;&#x3000;ボールを爆破させる（ボールを１個失う）&#x3000;&#x3000;&#x3000;右クリック&#x3000;&gt;&gt;&#x3000;ボールの軌道を左右逆に変化させる（TIME－５）時間内に全ブロックを破壊せよ、Comboを操り高得点を目指すのだ。</translation>
    </message>
    <message>
        <source>効果音 ON</source>
        <translation>効果音 ON</translation>
    </message>
    <message>
        <source>効果音 OFF</source>
        <translation>効果音 OFF</translation>
    </message>
</context>
</TS>
