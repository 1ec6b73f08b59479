#pragma once
// The director's template slots and progress copies, one row each. Every list that must agree is
// made from these rows: the TemplateSlot and ProgressCopy enums, MainR's members, the data keys
// of the area block and of the scene fields (the member's own name), the field registrations and
// the look-up from a slot to its member. Add a slot here and nowhere else.

// X(slot, member): the slot's name in code, and the director's field that holds its template.
#define KELSO_DIRECTOR_SLOTS(X)         \
  X(SlimG, PrefSlimG)                   \
  X(Wood, PrefWood)                     \
  X(Kinoko, PrefKinoko)                 \
  X(Kiman, PrefKiman)                   \
  X(Moon, PrefMoon)                     \
  X(Huwa, PrefHuwa)                     \
  X(Tonbo, PrefTonbo)                   \
  X(Tyou, PrefTyou)                     \
  X(Toge, PrefToge)                     \
  X(Teru, PrefTeru)                     \
  X(Bazz, PrefBazz)                     \
  X(Wind, PrefWind)                     \
  X(Sasori, PrefSasori)                 \
  X(Cobra, PrefCobra)                   \
  X(Haniwa, PrefHaniwa)                 \
  X(Ufo, PrefUfo)                       \
  X(Golem, PrefGolem)                   \
  X(Ziziy, PHziziy)                     \
  X(Akindo, PHakindo)                   \
  X(Baba, PHbaba)                       \
  X(Boy, PHboy)                         \
  X(Kuro, PHkuro)                       \
  X(Pink, PHpink)                       \
  X(Hat, PHhat) /* the daily visitor */ \
  X(Kensi, PHkensi)                     \
  X(Nars, PHnars)

// X(copy, member, accessor): the director's copy of a progress slot, and the accessor of the
// progress record it is read through at start-up, in the order the start-up reads them.
#define KELSO_PROGRESS_COPIES(X)   \
  X(Bom, ReciveBomFLG, SendBomFLG) \
  X(Key, ReciveKeyFLG, SendKey)    \
  X(Cur, ReciveCurFLG, SendCur)    \
  X(Wat, ReciveWatFLG, SendWat)    \
  X(Fir, ReciveFirFLG, SendFire)   \
  X(Spd, ReciveSpdFLG, SendSpd)    \
  X(Trn, ReciveTrnFLG, SendTrans)
