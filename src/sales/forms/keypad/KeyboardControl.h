#pragma once
// What the POS keyboard's empty sequence asks of the machine's keyboard: NumLock switched on and
// every key the POS keyboard may have left pressed released.

class IKeyboardControl {
public:
    virtual ~IKeyboardControl() = default;
    virtual void NumLockOn() = 0;
    virtual void ReleaseAllKeys() = 0;
};

// The till's own keyboard: NumLock through "numlockx" when the machine has it. A Qt program
// cannot release keys held in the display server; on Linux the keyboard driver does not leave
// keys pressed, so there is nothing to release.
class SystemKeyboardControl : public IKeyboardControl {
public:
    void NumLockOn() override;
    void ReleaseAllKeys() override { }
};
