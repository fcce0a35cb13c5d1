/*
 * Phase 0 shows the alert face only while an order waits; phase 1 always returns to idle.
 */
#include "sales/model/till/SiparisBlink.h"

TSiparisBlinkStep SiparisBlinkStep(int Phase, bool YeniSiparis)
{
    if (Phase == 0 && !YeniSiparis)
        return {TSiparisFace::Idle, 0};
    if (Phase == 0)
        return {TSiparisFace::Alert, 1};
    return {TSiparisFace::Idle, 0};
}
