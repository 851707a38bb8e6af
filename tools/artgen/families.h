#pragma once
#include "art_common.h"

namespace art {

// Each family appends its finished pictures.
void addFigureBacks(PictureList& pictures);    // cow, acrobat, bearded trio, sea horse
void addSymbolBacks(PictureList& pictures);    // heart, lips, flag
void addSceneBacks(PictureList& pictures);     // swans, launch, beach and the shuffle picture
void addPatternBacks(PictureList& pictures);   // the three geometric designs
void addCourts(PictureList& pictures);         // Jacks, Queens and Kings
void addAces(PictureList& pictures);           // the large ornate suit symbols
void addSmallPictures(PictureList& pictures);  // ghost icon and program icon
void addJokers(PictureList& pictures);

}  // namespace art
