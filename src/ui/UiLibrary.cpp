// Anchor of the view library, so it links while it has no views yet.
namespace kelto::ui {
void uiLibraryAnchor() {}
}
