// Linked with the whole of src/core and nothing else, so that the libraries it needs at run time
// are those of src/core (CoreLinksQtCoreOnlyTest.sh).
int main()
{
    return 0;
}
