#pragma once

struct Game;

void Button4Click(Game& g);  // 初期化
void Button7Click(Game& g);  // クリア
void Button6Click(Game& g);  // 隠しコース
void Button9Click(Game& g);  // ALL CLEAR
void Button8Click(Game& g);  // DEBUG MODE ON: opens the maintenance row, or closes it
