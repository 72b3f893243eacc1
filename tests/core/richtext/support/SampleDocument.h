#pragma once

class QTextDocument;

// A document that uses every format the RTF layer claims to keep: fonts,
// sizes, styles, colours, alignments, indents, tab stops, breaks, both kinds
// of list, a table and a picture, with text outside Windows-1252.
void BuildSampleDocument(QTextDocument &document);
