#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Texts a player sees, in the player's language.
//
// The game's own texts are the source: a handler writes the text it always showed and asks for it
// through translate(). Until a program installs a catalogue the answer is the source itself, so
// handlers run and are tested without Qt and without a language; the window installs a catalogue
// backed by Qt's translators at start-up (platform/language.h).
//
// A context groups the texts of one concern ("selection", "records", ...), as the catalogues
// show them to a translator.

// Marks a text that is looked up later, where it is written into a table; the text itself is
// the value. The catalogue tools read the mark as Qt's QT_TRANSLATE_NOOP.
#define TRANSLATABLE(context, text) text

// The text in the player's language; the source when the catalogue has none for it.
std::string translate(const char* context, const char* source);
std::string translate(const char* context, std::string_view source);

// What answers translate(): takes the context and the source (both UTF-8), returns the text to
// show. An empty function brings back the source texts.
using Catalogue = std::function<std::string(const char* context, const char* source)>;
void installCatalogue(Catalogue catalogue);

// %1 .. %9 of a translated text replaced by the values in order, so that a translation may place
// them where its language needs them; a marker without a value stays as it is. Values are never
// translated: fillPlaces(translate("status", "TIME > %1秒"), {decimal(time)}).
std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> values);
