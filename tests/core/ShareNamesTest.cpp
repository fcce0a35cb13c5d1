// The name a file on a mounted network share has for a database server on another computer.
#include "core/system/ShareNames.h"

#include "fixtures/CaseNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A mount table laid out as device, mount point, type and options, with \040 standing for a blank.
// It has a cifs share, an smb3 share mounted inside it, a share with blanks in its names, and an
// nfs4 mount.
const char* const Mounts = "/dev/sda1 / ext4 rw,relatime 0 0\n"
                           "//MERKEZ/DATA /mnt/merkez cifs rw,vers=3.0,username=kasa 0 0\n"
                           "//MERKEZ/DATA/HAREKET /mnt/merkez/hareket smb3 rw 0 0\n"
                           "//DEPO/ORTAK\\040KLASOR /mnt/depo\\040ortak cifs rw 0 0\n"
                           "server:/export /mnt/nfs nfs4 rw 0 0\n";

struct ShareCase {
    const char* name;
    const char* local;
    const char* share;
};

using CaseNames::PrintTo;  // prints a case by its name

class SharePath : public ::testing::TestWithParam<ShareCase> { };

TEST_P(SharePath, IsTheSharesOwnName)
{
    // The mount table is passed in as text. The result is the backslash share name, or empty when
    // the file is on no cifs or smb3 share.
    EXPECT_EQ(SharePathOf(QString::fromUtf8(GetParam().local), QString::fromLatin1(Mounts)),
              QString::fromUtf8(GetParam().share));
}

// The deepest mount wins (hareket gives its own share), and ".." is resolved before matching. A
// mount point must end at a separator, so merkezler does not match. A path already naming a share
// is returned with backslashes.
INSTANTIATE_TEST_SUITE_P(
    Table, SharePath,
    ::testing::Values(
        ShareCase {"OnAShare", "/mnt/merkez/URUN.DAT", R"(\\MERKEZ\DATA\URUN.DAT)"},
        ShareCase {"InAFolderOfAShare", "/mnt/merkez/gelen/../data/CARI.DAT", R"(\\MERKEZ\DATA\data\CARI.DAT)"},
        ShareCase {"OnTheInnerMount", "/mnt/merkez/hareket/Hr01.txt", R"(\\MERKEZ\DATA\HAREKET\Hr01.txt)"},
        ShareCase {"WithBlanks", "/mnt/depo ortak/PROMO.DAT", R"(\\DEPO\ORTAK KLASOR\PROMO.DAT)"},
        ShareCase {"AlreadyAShareName", R"(\\MERKEZ\DATA\URUN.DAT)", R"(\\MERKEZ\DATA\URUN.DAT)"},
        ShareCase {"AShareNameWithSlashes", "//MERKEZ/DATA/URUN.DAT", R"(\\MERKEZ\DATA\URUN.DAT)"},
        ShareCase {"AFolderThatOnlyBeginsLikeAMount", "/mnt/merkezler/URUN.DAT", ""},
        ShareCase {"NotOnANetworkShare", "/home/kasa/URUN.DAT", ""},
        ShareCase {"OnAnotherKindOfMount", "/mnt/nfs/URUN.DAT", ""}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

}  // namespace
