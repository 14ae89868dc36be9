#include "base/system_reason.h"

#include <cerrno>
#include <cstring>

namespace tesvan {

std::string ErrnoReason(int error) {
    switch (error) {
        case ENOENT: return "nema takve datoteke ili mape";
        case EACCES: return "pristup nije dopušten";
        case EPERM: return "radnja nije dopuštena";
        case ENOSPC: return "na disku nema mjesta";
#ifdef EDQUOT
        case EDQUOT: return "dopušteni prostor na disku je popunjen";
#endif
        case EFBIG: return "datoteka je prevelika";
        case EROFS: return "datotečni sustav je samo za čitanje";
        case ELOOP: return "previše razina simboličkih veza";
        case EISDIR: return "to je mapa";
        case ENOTDIR: return "dio puta nije mapa";
        case ENAMETOOLONG: return "ime je predugo";
        case EIO: return "pogreška pri čitanju ili pisanju na uređaj";
        case EMFILE:
        case ENFILE: return "previše otvorenih datoteka";
        case EBUSY: return "datoteku ili uređaj koristi drugi program";
        case EEXIST: return "datoteka već postoji";
        case EXDEV: return "datoteke su na različitim datotečnim sustavima";
        case EINVAL: return "neispravan naziv ili argument";
        case EPIPE: return "izlaz je zatvoren";
        default: return std::strerror(error);
    }
}

}  // namespace tesvan
