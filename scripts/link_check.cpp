// Linked with one whole layer library and the layers below it; it only has to link.
int main() {
    return 0;
}
