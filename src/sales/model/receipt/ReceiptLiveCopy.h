#pragma once
// The copies of the open receipt kept outside the program, so that a crash or a power cut
// loses nothing: the current hold-slot file and the live database copy. The sales form
// implements it for the receipt it rings up.

class IReceiptLiveCopy {
public:
    virtual ~IReceiptLiveCopy() = default;

    // Rewrites the current hold-slot file.
    virtual void SaveAski(bool AIsShare) = 0;
    // The live database copy: the header (true when written), then the lines.
    virtual bool SavePosBekletmeMain() = 0;
    virtual void SavePosBekletmeDetay() = 0;
};
