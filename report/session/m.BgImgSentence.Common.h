#pragma once

// The choices of a header or footer band: what lies behind the sentence and where it stands.
enum TBackgroundKind { bkImage = 0, bkColor = 1 };
enum TVerticalAlign { vaTop = 0, vaCenter = 1, vaBottom = 2 };
enum THorizontalAlign { haLeft = 0, haCenter = 1, haRight = 2 };

// Font style bits as the settings text names them (fsBold, fsItalic, fsUnderline, fsStrikeOut).
enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = int;
