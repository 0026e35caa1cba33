/*
 * Routes a group number to the method at that place in the list: groups 0 and 1 switch objects, 2
 * and 3 set textures. The number each method passes on must match its place, since the log names
 * the group by it.
 */
#include "GameController/BedroomPetStatus.h"

void BedroomPetStatus::ChangeObj(int bigtag, int smalltag) {
  ApplyGroup({&BedroomPetStatus::ChangeBigTag1, &BedroomPetStatus::ChangeBigTag2, &BedroomPetStatus::ChangeBigTag3,
              &BedroomPetStatus::ChangeBigTag4},
             bigtag, smalltag);
}

void BedroomPetStatus::ChangeBigTag1(int smalltag) { FurnishGroup::ShowObject(kRoom, 0, bigtag_1, smalltag); }
void BedroomPetStatus::ChangeBigTag2(int smalltag) { FurnishGroup::ShowObject(kRoom, 1, bigtag_2, smalltag); }
void BedroomPetStatus::ChangeBigTag3(int smalltag) {
  FurnishGroup::ShowTexture(kRoom, 2, bigtag_3, big3_mesh, smalltag);
}
void BedroomPetStatus::ChangeBigTag4(int smalltag) {
  FurnishGroup::ShowTexture(kRoom, 3, bigtag_4, big4_mesh, smalltag);
}
