// Anchor of the test doubles' library, so it links while it holds no fake.
namespace kelto::fake {
void fakeLibraryAnchor() {}
}
