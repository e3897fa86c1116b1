// A document whose generated sources are to be written again (a changed source option):
// every level-1 line is marked modified, walked along the level-1 chain and at most
// 0x200000 lines; a document with one source for the whole of it marks its first line
// only. The buffer becomes modified and the title's suffixes are renewed.
#pragma once

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

void MarkSourcesForRewrite(CQuilloDoc& doc);

} // namespace q3v::ide::app
