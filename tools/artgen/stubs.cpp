/*
 * Gives these picture families empty bodies, so calling them leaves the list unchanged.
 */
#include "families.h"
namespace art {
void addPictureBacks(PictureList&) {}
void addSceneBacks(PictureList&) {}
void addPatternBacks(PictureList&) {}
void addCourts(PictureList&) {}
void addAces(PictureList&) {}
void addSmallPictures(PictureList&) {}
void addJokers(PictureList&) {}
}
