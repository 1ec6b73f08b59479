#pragma once
// The area director: one per field scene. It cuts the area into rooms, fills its room tables
// from the level data of the area the progress record names, starts the area's music, brings
// the daily visitor, and on every change of the swordsman's room clears the old room and
// populates the new one.
#include <array>
#include <string>
#include <vector>

#include "area/area_data.h"
#include "area/cell.h"
#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/object.h"
#include "platform/services.h"
#include "platform/world.h"

namespace kelso {

class MainR : public Behaviour {
 public:
  // --- Scene-configured references.
  GameObject animatorSource;  // the object whose animation controller `animator` starts as
  GameObject hogeCam;         // the camera, found by its name again whenever it is not the one so named
  // The enemy, boss and townsperson templates of the slots, PrefSlimG to PHnars.
#define KELSO_SLOT_MEMBER(slot, member) TemplateRef member;
  KELSO_DIRECTOR_SLOTS(KELSO_SLOT_MEMBER)
#undef KELSO_SLOT_MEMBER
  std::array<TemplateRef, kExtraTemplateCount> PrefEobj;  // the scene's extra templates, by index
  TemplateRef PrefDamy;                                   // the dummy spawned when a room is entered facing back
  TemplateRef PreLock;                                    // lock box of the boss rooms

  void start() override;
  void update() override;

  // Run-button handlers of the boss-room work; bound by the scenes once that work is in.
  void PushL();
  void Losita();
  void Lhanasita();

  // --- What the director holds, for the scene's other logic and for tests. Outside the grid a
  // room has no entry: no templates, count 0, state 0.
  struct Room {
    TemplateRef enemy;         // Eput
    int count = 0;             // Ekaz
    int state = 0;             // Edead: 0 not cleared, 2 cleared
    TemplateRef townsperson;   // Hput
    Vec3 townspersonPosition;  // hposX, hposY, hposZ
  };
  Room room(const Cell& c) const;
  Cell lastCell() const {
    return {mxBox, myBox, mzBox};
  }
  Cell currentCell() const {
    return {mx, my, mz};
  }
  int area() const {
    return ReciveAria;
  }
  int progressCopy(ProgressCopy which) const;
  const std::array<AudioSource*, kDirectorSoundSlots>& soundSlots() const {
    return sounds;
  }
  int todayValue() const {
    return todays;
  }
  int storedDayValue() const {
    return Ldays;
  }
  // The template a slot of the level data names in this scene (empty when the scene leaves it).
  const TemplateRef& slotTemplate(TemplateSlot s) const;

  static void registerClass(ClassRegistry& reg);
  // At load: every extra-list entry that the scene's area block names holds a template.
  void CheckSlots() const;

  static constexpr int kRoomCleared = 2;
  // The room taken before the first new game or continue, while the record names area 0.
  static constexpr Cell kNoGameRoom{1, 0, 0};

 private:
  // Start-up pieces.
  void FillRoomTables(const AreaData& area);
  void ApplyExtraPlacements(const AreaData& area, ExtraPlacementRow::When when);
  void DailyVisitor(const Vec3& where);
  // Room change pieces.
  void RoomChange(float yaw);
  void SpawnEncounter(float yaw);
  void PlaceTownsperson();
  // The boss-room and gimmick work of the room change and of every frame.
  void BossRoomChecks();
  // Source `from` into its slot and stopped, then source `to` into its slot and started.
  void SwitchSound(int from, int to);
  // The scene object `name` moved to `to`, or a log line naming what the scene lacks.
  void MoveSceneObject(const std::string& name, const Vec3& to);
  void AreaSixPushBack();
  void RunAnimationStep();
  // The director's audio source k, put into its sound slot; null (with a log line naming the
  // scene) when it has none.
  AudioSource* SlotSource(int k);
  // The director's copy of a progress slot, for the boss rooms to write.
  int& CopySlot(ProgressCopy which);

  void SetTownsperson(const Cell& cell, TemplateSlot slot, const Vec3& where);

  int ReciveAria = 0;
  // ReciveBomFLG to ReciveTrnFLG.
#define KELSO_COPY_MEMBER(copy, member, accessor) int member = 0;
  KELSO_PROGRESS_COPIES(KELSO_COPY_MEMBER)
#undef KELSO_COPY_MEMBER
  Animator* animator = nullptr;
  bool Lnow = false;
  int runCnt = 0;
  GameObject ninja;
  Vec3 tmp;
  GameObject hogeTora;
  int a = 0, c = 0;  // offsets of the copy being placed
  int boke = 0;
  int i = 0;
  int mx = 0, my = 0, mz = 0;
  RoomGrid<float> hposX, hposY, hposZ;
  int mxBox = 0, myBox = 0, mzBox = 0;
  RoomGrid<int> Ekaz, Edead;
  LocalDate now;
  int todays = 0;
  int Ldays = 9999;
  RoomGrid<TemplateRef> Eput, Hput;
  std::array<AudioSource*, kDirectorSoundSlots> sounds{};
  std::vector<AudioSource*> sources_;  // the director's own audio sources, in attached order
  bool cameraMissingLogged_ = false;
};

}  // namespace kelso
