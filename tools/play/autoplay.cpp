#include "play/autoplay.h"

#include "play/nodes.h"

namespace play {

void PlayBattle(Driver& driver) {
    for (int turn = 0; !FindShown("resultObj") && !FindShown("OnClickOkay"); ++turn) {
        if (turn > 2400) throw Failure("the battle does not end");
        for (const char* card : {"OnClickCard(2)", "OnClickCard(1)", "OnClickCard(0)"}) {
            if (driver.CanTap(card)) driver.PressAt(CenterOf(*FindShown(card)), 0s);
        }
        driver.Wait(250ms);
    }
}

void PlayToIndex(Driver&, int) { throw Failure("the lobby cannot be played yet"); }

}  // namespace play
