// Anchor of the Linux backends' library, so it links while it holds none.
namespace kelto::linuxplatform {
void linuxLibraryAnchor() {}
}
