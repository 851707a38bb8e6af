#pragma once
#include "art_common.h"

namespace art {

// Each family appends its finished pictures; those that cards stretch to
// their size are drawn at the design size (scale 1) and at LargeScale.
void addFigureBacks(PictureList& pictures, int scale);   // cow, acrobat, bearded trio, sea horse
void addSymbolBacks(PictureList& pictures, int scale);   // heart, lips, flag
void addSceneBacks(PictureList& pictures, int scale);    // swans, launch, beach and the shuffle picture
void addPatternBacks(PictureList& pictures, int scale);  // the three geometric designs
void addCourts(PictureList& pictures, int scale);        // Jacks, Queens and Kings
void addAces(PictureList& pictures, int scale);          // the large ornate suit symbols
void addSmallPictures(PictureList& pictures);  // ghost icon and program icon
void addJokers(PictureList& pictures);

}  // namespace art
