#pragma once
// The online-order button blinks while a new order waits ([SIPARIS] YENISIPARIS set): every
// tick of its timer paints one face and flips the phase the timer keeps (0 or 1). An idle
// button in phase 0 stays idle, so the blinking always stops on the idle face.

enum class TSiparisFace { Idle, Alert };

struct TSiparisBlinkStep {
    TSiparisFace Face;
    int Phase;  // the phase for the next tick
};

TSiparisBlinkStep SiparisBlinkStep(int Phase, bool YeniSiparis);
