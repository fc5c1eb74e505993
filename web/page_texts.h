#pragma once

#include <string>
#include <vector>

// The learn page's own sentences, of what only the page has: the browser's
// storage, the files it saves and loads, its setting and its notices. The
// sentences both edges say of the progress are programs/progress_texts.h's.
// The site's build hands these to the page's scripts (drill_catalog
// --page-texts, web/tools/build-site.mjs), so that no script holds a
// sentence of its own; a {name} in one is filled in by the page with what
// only it knows (a storage key, a file name, a time).
namespace web {

struct PageText {
  const char* name;
  std::string text;
};

// The texts of each part of the page: "note", the learn page's notice and
// the first load's; "actions", the panel's buttons (learn-actions.mjs,
// fetched at the first use); "chooser", the chooser's lines of progress;
// "answer", the typed kind's text field.
struct PageTexts {
  const char* part;
  std::vector<PageText> texts;
};
std::vector<PageTexts> pageTexts();

// pageTexts() as JSON, {part: {name: text}}, and beside them under "rules"
// the numbers of the page's fields: the learn page's new nations a day
// (fewest, most and default, from engine::learn_rules) and the most
// characters an answer typed takes (engine::kLongestTypedAnswer).
std::string pageTextsJson();

}  // namespace web
